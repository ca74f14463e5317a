#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/store/MemoryStore.h"
#include "engine/store/SqliteStore.h"
#include "engine/time/Time.h"
#include "game/app/GameStatics.h"
#include "game/core/ControlBindings.h"
#include "tests/support/TempDirectory.h"

namespace {

using engine::Key;
using game::ControlBindings;
using game::GameAction;

class ControlBindingsTest : public ::testing::Test {
protected:
    void SetUp() override { game::GameStatics::ResetAll(); }
    void TearDown() override { ControlBindings::Reset(); }
    static void NextFrame() {
        engine::Time::BeginFrame(1.0 / 60.0);
        engine::Input::BeginFrame();
    }

    engine::MemoryStore store;
    engine::ScopedCurrentStore current{store};
};

TEST_F(ControlBindingsTest, TheDefaultsAreTheKeysThePlayerKnows) {
    EXPECT_EQ(ControlBindings::KeyFor(GameAction::Attack), Key::J);
    EXPECT_EQ(ControlBindings::KeyFor(GameAction::Block), Key::K);
    EXPECT_EQ(ControlBindings::KeyFor(GameAction::MoveOn), Key::Right);
    EXPECT_EQ(ControlBindings::KeyFor(GameAction::Back), Key::Escape);
    EXPECT_EQ(ControlBindings::Serialise(ControlBindings::Defaults), "attack=J;block=K;move_on=Right;back=Escape");
}

TEST_F(ControlBindingsTest, AKeyAnotherActionHasIsRefusedAndNothingChanges) {
    struct Case {
        GameAction action;
        Key key;
        bool bound;
        std::optional<GameAction> heldBy;
        bool fullScreenKey = false;
    };
    const Case cases[] = {
        {GameAction::Attack, Key::K, false, GameAction::Block},
        // F11 switches the window to full screen before the game sees it.
        {GameAction::Attack, Key::F11, false, std::nullopt, true},
        {GameAction::Back, Key::F11, false, std::nullopt, true},
        {GameAction::Back, Key::Right, false, GameAction::MoveOn},
        // Escape is the device's back key: no other action may take it.
        {GameAction::Block, Key::Escape, false, GameAction::Back},
        {GameAction::Attack, Key::Unknown, false, std::nullopt},
        {GameAction::Attack, Key::J, true, std::nullopt},
        {GameAction::Attack, Key::Space, true, std::nullopt},
        {GameAction::Back, Key::P, true, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(ControlBindings::ActionId(c.action)) + " to " + std::string(ControlBindings::KeyId(c.key)));
        ControlBindings::ResetToDefaults();
        const ControlBindings::RebindResult result = ControlBindings::Rebind(c.action, c.key);
        EXPECT_EQ(result.bound, c.bound);
        EXPECT_EQ(result.heldBy, c.heldBy);
        EXPECT_EQ(result.fullScreenKey, c.fullScreenKey);
        const Key expected = c.bound ? c.key : ControlBindings::Defaults[static_cast<std::size_t>(c.action)];
        EXPECT_EQ(ControlBindings::KeyFor(c.action), expected);
        EXPECT_EQ(store.GetString(ControlBindings::StoreKey), ControlBindings::Serialise([&] {
                      ControlBindings::Table table = ControlBindings::Defaults;
                      if (c.bound) table[static_cast<std::size_t>(c.action)] = c.key;
                      return table;
                  }()));
    }
}

TEST_F(ControlBindingsTest, BindingsSurviveARestartOfTheStore) {
    const testing_support::TempDirectory folder;
    const auto file = folder / engine::SqliteStore::FileName;
    {
        auto disk = engine::SqliteStore::Open(file);
        ASSERT_NE(disk, nullptr);
        const engine::ScopedCurrentStore onDisk(*disk);
        ASSERT_TRUE(ControlBindings::Rebind(GameAction::Attack, Key::L).bound);
        ASSERT_TRUE(ControlBindings::Rebind(GameAction::MoveOn, Key::Num3).bound);
        ASSERT_TRUE(disk->Flush());
    }
    // A new process: statics at their start, the store opened again.
    game::GameStatics::ResetAll();
    EXPECT_EQ(ControlBindings::KeyFor(GameAction::Attack), Key::J);
    auto disk = engine::SqliteStore::Open(file);
    ASSERT_NE(disk, nullptr);
    const engine::ScopedCurrentStore onDisk(*disk);
    ControlBindings::Load();
    EXPECT_EQ(ControlBindings::KeyFor(GameAction::Attack), Key::L);
    EXPECT_EQ(ControlBindings::KeyFor(GameAction::MoveOn), Key::Num3);
    EXPECT_EQ(ControlBindings::KeyFor(GameAction::Block), Key::K);
}

TEST_F(ControlBindingsTest, ADamagedEntryGivesTheDefaultsWithOneLogLine) {
    const char* damaged[] = {
        "garbage",
        "attack=J;block=K;move_on=Right",              // an action missing
        "attack=J;block=J;move_on=Right;back=Escape",  // one key on two actions
        "attack=J;block=K;move_on=Right;back=Escape;attack=L",
        "attack=Q9;block=K;move_on=Right;back=Escape",
        "attack=Escape;block=K;move_on=Right;back=P",
        "attack=F11;block=K;move_on=Right;back=Escape",
        "jump=J;block=K;move_on=Right;back=Escape",
        "",
    };
    for (const char* text : damaged) {
        SCOPED_TRACE(text);
        // Something other than the defaults in force, to see them come back.
        ControlBindings::Reset();
        ASSERT_TRUE(ControlBindings::Rebind(GameAction::Attack, Key::L).bound);
        store.SetString(ControlBindings::StoreKey, text);
        const engine::LogCapture log;
        ControlBindings::Load();
        for (std::size_t i = 0; i < ControlBindings::ActionCount; ++i)
            EXPECT_EQ(ControlBindings::KeyFor(static_cast<GameAction>(i)), ControlBindings::Defaults[i]);
        EXPECT_EQ(std::ranges::count(log.Text(), '\n'), 1) << log.Text();
    }
    // An integer where the text should be is damaged too; a missing entry is the defaults, silently.
    store.SetInt(ControlBindings::StoreKey, 5);
    {
        const engine::LogCapture log;
        ControlBindings::Load();
        EXPECT_EQ(std::ranges::count(log.Text(), '\n'), 1);
    }
    store.DeleteKey(ControlBindings::StoreKey);
    const engine::LogCapture log;
    ControlBindings::Load();
    EXPECT_TRUE(log.Text().empty());
    EXPECT_EQ(ControlBindings::KeyFor(GameAction::Attack), Key::J);
}

TEST_F(ControlBindingsTest, EveryKeyRoundTripsThroughItsName) {
    for (auto k = static_cast<int>(Key::Left); k < static_cast<int>(Key::PadSouth); ++k) {
        const auto key = static_cast<Key>(k);
        EXPECT_EQ(ControlBindings::KeyFromId(ControlBindings::KeyId(key)), key) << k;
    }
}

// A pad plays the same whatever the keyboard's bindings: its buttons are never bound, and each
// still does its action after the action's key has moved.
TEST_F(ControlBindingsTest, ThePadsButtonsKeepTheirActionsWhenKeysAreRebound) {
    ASSERT_TRUE(ControlBindings::Rebind(GameAction::Attack, Key::L).bound);
    ASSERT_TRUE(ControlBindings::Rebind(GameAction::Block, Key::B).bound);
    for (const GameAction action : {GameAction::Attack, GameAction::Block, GameAction::MoveOn, GameAction::Back}) {
        const Key pad = ControlBindings::PadButtonFor(action);
        EXPECT_FALSE(ControlBindings::Rebind(GameAction::MoveOn, pad).bound) << ControlBindings::ActionId(action);
        engine::Input::PushKey(pad, true);
        NextFrame();
        EXPECT_TRUE(ControlBindings::Down(action)) << ControlBindings::ActionId(action);
        engine::Input::PushKey(pad, false);
        NextFrame();
        EXPECT_TRUE(ControlBindings::Up(action)) << ControlBindings::ActionId(action);
    }
    EXPECT_EQ(ControlBindings::KeyFor(GameAction::MoveOn), Key::Right);
    EXPECT_NE(ControlBindings::Serialise({Key::J, Key::K, Key::PadRight, Key::Escape}).find("move_on=;"), std::string::npos)
        << "a pad button has no name to be written under";
}

}  // namespace
