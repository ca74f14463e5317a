#pragma once

#include "content/ui/UiContent.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/BBaseUI.h"
#include "game/ui/BEmptySceneDebug.h"
#include "tests/engine/ui/UiScene.h"

namespace testing_support {

// A UI world with the overlay templates and the intermediate scene registered and the overlays'
// static state cleared.
class OverlayScene : public UiScene {
protected:
    void SetUp() override {
        UiScene::SetUp();
        content::RegisterUiContent();
        game::BEmptySceneDebug::nextScene.clear();
        game::BBaseUI::EnableAllButtons();
    }
    void TearDown() override {
        world.reset();
        UiScene::TearDown();
    }

    // The Escape key goes down and up within one frame.
    void PressBack() {
        engine::Input::PushKey(engine::Key::Escape, true);
        engine::Input::PushKey(engine::Key::Escape, false);
        StepFrames(1);
    }

    static engine::Vec2 CentreOf(const engine::Component& _element) {
        const engine::Rect rect = _element.gameObject().GetComponent<engine::RectTransform>()->GetScreenRect();
        return {rect.x + rect.width / 2.0f, rect.y + rect.height / 2.0f};
    }
    void TapOn(const engine::Component& _element) { Tap(CentreOf(_element)); }
};

}  // namespace testing_support
