#pragma once

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/core/PlayerManager.h"
#include "game/core/SaveLoadManager.h"
#include "game/tutorial/BTutorialManager.h"
#include "game/workbench/BSingleStatUpgrade.h"
#include "game/workbench/BUpgradeConfirm.h"
#include "game/workbench/BUpgradeOverlay.h"
#include "tests/support/HeadlessGame.h"

namespace testing_support {

// The workbench scene as a returning player finds it (Corabel chosen, the tutorial done, the
// progress saved), worked through taps on the screen.
class WorkbenchSession : public HeadlessGame {
public:
    // Saves the progress set up so far and opens the workbench; false when it did not open.
    bool OpenWorkbench() {
        game::BTutorialManager::InTutorial = false;
        game::SaveLoadManager::Save();
        if (!engine::SceneManager::LoadSceneNow("Upgrade")) return false;
        // The fade from black swallows taps until it has cleared.
        Step(1.5);
        return game::BUpgradeOverlay::Instance() != nullptr;
    }
    static void ReturningPlayer(std::uint32_t _gold, int _level) {
        game::PlayerManager::UnlockGirl(game::Alien::Cinderjack);
        game::PlayerManager::SetActiveGirl(game::Alien::Cinderjack);
        game::PlayerManager::SetPowerLevel(_level);
        game::PlayerManager::IncrementGear(_gold);
    }

    bool StepUntil(const std::function<bool()>& _done, double _seconds) {
        for (int frame = 0; frame < static_cast<int>(_seconds * 60.0); ++frame) {
            if (_done()) return true;
            StepFrame();
        }
        return _done();
    }
    // A press and release on the middle of the object, then one frame.
    void Tap(const engine::Component& _on) {
        const engine::Vec2 at = _on.gameObject().GetComponent<engine::RectTransform>()->GetScreenRect().Center();
        engine::Input::PushPointer({engine::PointerEvent::Type::Down, 0, 0, at});
        engine::Input::PushPointer({engine::PointerEvent::Type::Up, 0, 0, at});
        StepFrame();
    }
    bool Settle() {
        return StepUntil([] { return !game::BUpgradeOverlay::PanelsMoving(); }, 5.0);
    }
    bool OpenTab(engine::Button* _tab) {
        if (!_tab) return false;
        Tap(*_tab);
        return Settle();
    }
    static game::BSingleStatUpgrade* RowOf(game::StatType _stat) {
        for (game::BSingleStatUpgrade* row : game::BUpgradeOverlay::Instance()->gameObject().GetComponentsInChildren<game::BSingleStatUpgrade>())
            if (row->stat == _stat) return row;
        return nullptr;
    }
    static game::BUpgradeConfirm* Dialog() {
        game::BUpgradeConfirm* dialog = game::BUpgradeConfirm::Instance();
        return dialog && dialog->gameObject().ActiveInHierarchy() ? dialog : nullptr;
    }
    // Waits for the dialog to grow in and taps its confirm button; false when no dialog came.
    bool ConfirmDialog() {
        if (!StepUntil([] { return Dialog() && Dialog()->AcceptsConfirm(); }, 3.0)) return false;
        Tap(*Dialog()->confirm);
        return true;
    }
};

}  // namespace testing_support
