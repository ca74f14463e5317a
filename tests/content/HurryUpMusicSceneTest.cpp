#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "engine/audio/AudioSource.h"
#include "game/core/BTimerHUD.h"
#include "game/util/BAudioManager.h"
#include "game/world/BPlayerNavParty.h"
#include "src/AppBoot.h"
#include "tests/support/GameplaySession.h"

namespace {

using std::chrono::milliseconds;
using std::chrono::seconds;

class HurryUpMusicSceneTest : public testing_support::GameplaySession {
protected:
    // Steps frames until the condition holds; false when it still fails after _seconds.
    bool StepUntil(const std::function<bool()>& _condition, double _seconds) {
        for (int frame = 0; frame < static_cast<int>(_seconds * 60.0) && !_condition(); ++frame) StepFrame();
        return _condition();
    }
    void StepFrames(int _frames) {
        for (int frame = 0; frame < _frames; ++frame) StepFrame();
    }
};

// The song the music channel plays now; null when it is empty.
const engine::AudioClip* Playing() {
    const engine::AudioSource* source = game::BAudioManager::Instance()->MusicSource(0);
    return source ? source->clip.get() : nullptr;
}

TEST_F(HurryUpMusicSceneTest, TheLastThirtySecondsPlayTheHurriedSongAndATimePickupBringsTheIslandSongBack) {
    app::SkipTutorialInSave();
    Play(1.0);
    game::BTimerHUD* hud = world->FindObjectOfType<game::BTimerHUD>();
    ASSERT_NE(hud, nullptr);
    ASSERT_TRUE(StepUntil([hud] { return hud->StartedTimer(); }, 30.0)) << "the run timer never started";
    const game::BPlayerNavParty* party = game::BPlayerNavParty::Instance();
    ASSERT_NE(party, nullptr);
    ASSERT_TRUE(party->gameplayMusic && party->gameplayHurryupMusic);

    game::BTimerHUD::timer = seconds{30} + milliseconds{40};
    StepFrames(1);
    EXPECT_NE(Playing(), party->gameplayHurryupMusic.get());
    StepFrames(3);
    EXPECT_TRUE(hud->InHurryUp());
    EXPECT_EQ(Playing(), party->gameplayHurryupMusic.get()) << "the hurried song comes with the red pulse";

    hud->AddTime();
    StepFrames(2);
    EXPECT_FALSE(hud->InHurryUp());
    EXPECT_EQ(Playing(), party->gameplayMusic.get()) << "a time pickup brings the island's song back";
}

}  // namespace
