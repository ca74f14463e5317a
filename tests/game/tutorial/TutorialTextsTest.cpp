#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/l10n/LanguageTable.h"
#include "engine/store/Paths.h"
#include "game/tutorial/BTutorialManager.h"
#include "tests/game/tutorial/TutorialSession.h"

namespace {

using game::BTutorialManager;

std::vector<engine::LanguageTable> Tables() {
    std::vector<engine::LanguageTable> tables;
    for (const auto& entry : std::filesystem::directory_iterator(engine::Paths::ContentDirectory() / "text")) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        const std::string text{std::istreambuf_iterator<char>(in), {}};
        engine::LanguageTable::ParseResult parsed = engine::LanguageTable::Parse(text);
        EXPECT_TRUE(parsed.table) << entry.path() << ": " << parsed.error;
        if (parsed.table) tables.push_back(std::move(*parsed.table));
    }
    return tables;
}

TEST(TutorialTexts, EveryHintIsInEveryLanguageWithItsKeysBesideIt) {
    const std::vector<engine::LanguageTable> tables = Tables();
    ASSERT_GE(tables.size(), 5u);
    const auto english = std::find_if(tables.begin(), tables.end(), [](const auto& _t) { return _t.language.code == "en"; });
    ASSERT_NE(english, tables.end());

    const BTutorialManager terms;
    for (const std::string* term : {&terms.attackText, &terms.attackTakesStaminaText, &terms.blockText, &terms.blockTakesStaminaText,
                                    &terms.alienSwitch, &terms.staminaExausted, &terms.powerAttack, &terms.keepHolding,
                                    &terms.counterattack, &terms.block, &terms.swipeText, &terms.lootText, &terms.timerText})
        EXPECT_TRUE(english->terms.contains(*term)) << *term;
    for (const engine::LanguageTable& table : tables) {
        SCOPED_TRACE(table.language.code);
        for (const auto& [term, text] : english->terms) {
            if (term.starts_with("Tutorial/")) {
                EXPECT_TRUE(table.terms.contains(term)) << term;
            }
        }
        const auto withKeys = table.terms.find("Tutorial/WithKeys");
        ASSERT_NE(withKeys, table.terms.end());
        EXPECT_NE(withKeys->second.find("{TEXT}"), std::string::npos);
        EXPECT_NE(withKeys->second.find("{KEYS}"), std::string::npos);
    }
}

using TutorialHints = testing_support::TutorialSession;

TEST_F(TutorialHints, NameTheTapsOnATouchScreenAndTheKeysOnADesktop) {
    struct Case {
        bool touch;
        const char* swipe;
        const char* attack;
    };
    for (const Case& c : {Case{true, "Swipe left to explore the island!", "Tap ATTACK to strike!"},
                          Case{false, "Swipe left to explore the island! (press →)", "Tap ATTACK to strike! (press J or left-click)"}}) {
        SCOPED_TRACE(c.touch ? "touch screen" : "desktop");
        store.DeleteAll();
        Restart();
        engine::Input::SetTouchScreen(c.touch);
        ASSERT_TRUE(StepUntil([] { return BTutorialManager::Asking() == BTutorialManager::Ask::MoveOn; }));
        EXPECT_EQ(Tutorial()->Visuals().HintText(), c.swipe);
        ASSERT_TRUE(StepUntil([] { return BTutorialManager::Asking() == BTutorialManager::Ask::Attack; }));
        EXPECT_EQ(Tutorial()->Visuals().HintText(), c.attack);
    }
}

}  // namespace
