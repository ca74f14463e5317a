#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/BGenericConfirmOverlay.h"
#include "game/ui/LocalizedText.h"
#include "tests/support/HeadlessGame.h"
#include "tests/support/ShippedTexts.h"

namespace testing_support {

// The whole game with its own texts, driven through its menus as a player would: taps on named
// buttons, the back key, and the yes/no dialog.
class MenuScene : public ::testing::Test, public HeadlessGame {
protected:
    ShippedTexts texts;

    // The scene's labels listen to the texts: the world goes before them.
    void TearDown() override { world.reset(); }

    // Steps frames until _done holds; false if _seconds pass first.
    bool StepUntil(const std::function<bool()>& _done, double _seconds = 10.0) {
        for (int frame = 0; frame < static_cast<int>(_seconds * 60.0); ++frame) {
            if (_done()) return true;
            StepFrame();
        }
        return _done();
    }
    bool ReachScene(std::string_view _scene, double _seconds = 10.0) {
        return StepUntil([&] { return engine::SceneManager::ActiveSceneName() == _scene; }, _seconds);
    }
    // Loads the title and lets its intro play out.
    void OpenTitle() {
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Title"));
        Step(4.0);
    }

    engine::GameObject* Object(std::string_view _name) const { return world->Find(_name); }
    // A press and release on the middle of the named button, one frame each.
    void Tap(std::string_view _name) {
        engine::GameObject* object = Object(_name);
        ASSERT_NE(object, nullptr) << _name;
        TapOn(*object);
    }
    void TapOn(const engine::GameObject& _object) {
        const engine::Rect rect = _object.GetComponent<engine::RectTransform>()->GetScreenRect();
        const engine::Vec2 centre = rect.Center();
        engine::Input::PushPointer({engine::PointerEvent::Type::Down, 0, 0, centre});
        StepFrame();
        engine::Input::PushPointer({engine::PointerEvent::Type::Up, 0, 0, centre});
        StepFrame();
    }
    void PressBack() {
        engine::Input::PushKey(engine::Key::Escape, true);
        StepFrame();
        engine::Input::PushKey(engine::Key::Escape, false);
        StepFrame();
    }

    game::BGenericConfirmOverlay* Dialog() const { return world->FindObjectOfType<game::BGenericConfirmOverlay>(); }
    // Waits for the dialog to open; its header's term, or empty when none opened.
    std::string AwaitDialog() {
        StepUntil([&] { return Dialog() != nullptr; }, 2.0);
        Step(0.5);
        game::BGenericConfirmOverlay* dialog = Dialog();
        return dialog && dialog->header ? dialog->header->Term() : std::string();
    }
    void Answer(bool _yes) {
        game::BGenericConfirmOverlay* dialog = Dialog();
        ASSERT_NE(dialog, nullptr);
        TapOn((_yes ? dialog->confirm : dialog->cancel)->gameObject());
        Step(0.6);
    }
};

}  // namespace testing_support
