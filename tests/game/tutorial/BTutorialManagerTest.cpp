#include <gtest/gtest.h>

#include <cstdio>

#include "engine/time/Time.h"
#include "game/core/PlayerManager.h"
#include "game/tutorial/BTutorialManager.h"
#include "tests/game/tutorial/TutorialSession.h"

namespace {

using Manager = game::BTutorialManager;
using TutorialTrace = testing_support::TutorialSession;

TEST_F(TutorialTrace, Prints) {
    Boot();
    int lastStage = -1, lastAsk = -1;
    for (int frame = 0; frame < 60 * 200; ++frame) {
        StepFrame();
        const int stage = static_cast<int>(StageNow());
        const int ask = static_cast<int>(Manager::Asking());
        if (stage != lastStage || ask != lastAsk) {
            std::printf("frame %d t=%.2f stage %d ask %d hint '%s' inT %d fa %d fb %d frozen %d gold %u\n", frame,
                        engine::Time::UnscaledTime(), stage, ask,
                        Tutorial() ? Tutorial()->Visuals().HintText().c_str() : "", Manager::InTutorial,
                        Manager::ForceDisableAttack, Manager::ForceDisableBlock, Tutorial() && Tutorial()->HoldsFreeze(),
                        game::PlayerManager::GoldCount());
            lastStage = stage;
            lastAsk = ask;
        }
    }
}

}  // namespace
