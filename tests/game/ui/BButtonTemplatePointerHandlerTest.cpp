#include "game/ui/BButtonTemplatePointerHandler.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/UIImage.h"
#include "tests/game/ui/OverlayScene.h"

namespace {

class BButtonTemplatePointerHandler : public testing_support::OverlayScene {};

TEST_F(BButtonTemplatePointerHandler, ForwardsExitDownAndUpUntilEmptied) {
    engine::Canvas* canvas = MakeCanvas("Menu");
    auto* handler = Add<engine::UIImage>(canvas, "Template", {0, 0}, {300, 120})
                        ->gameObject()
                        .AddComponent<game::BButtonTemplatePointerHandler>();
    std::string journal;
    handler->pointerDown.Add([&journal](const engine::PointerEventData&) { journal += "down "; });
    handler->pointerUp.Add([&journal](const engine::PointerEventData&) { journal += "up "; });
    handler->pointerExit.Add([&journal](const engine::PointerEventData& _event) {
        journal += "exit" + std::to_string(_event.pointerId) + " ";
    });
    StepFrames(1);
    const int finger = 1;
    Tap(ScreenOf({0, 0}), finger);
    EXPECT_EQ(journal, "down up exit1 ");

    handler->RemoveAll();
    Tap(ScreenOf({0, 0}), finger);
    EXPECT_EQ(journal, "down up exit1 ");
}

}  // namespace
