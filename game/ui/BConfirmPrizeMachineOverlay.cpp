#include "game/ui/BConfirmPrizeMachineOverlay.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIText.h"
#include "game/core/PlayerManager.h"
#include "game/ui/BWinAPrizeOverlay.h"

namespace game {

BConfirmPrizeMachineOverlay* BConfirmPrizeMachineOverlay::SpawnConfirm(std::function<void()> _onConfirm,
                                                                       std::function<void()> _onCancel) {
    if (PlayerManager::GoldCount() < BWinAPrizeOverlay::Price) return nullptr;
    engine::GameObject* root = engine::Templates::Instantiate(TemplatePath);
    BConfirmPrizeMachineOverlay* dialog = root ? root->GetComponentInChildren<BConfirmPrizeMachineOverlay>(true) : nullptr;
    if (!dialog) {
        engine::Log::Error("the template '{}' gives no prize-machine confirmation", TemplatePath);
        if (root) engine::World::Current().Destroy(root);
        return nullptr;
    }
    if (engine::UIText* cost = dialog->costText.Get()) cost->text = fmt::format("{}     ?", BWinAPrizeOverlay::Price);
    root->SetActive(true);
    dialog->animateInScale();
    const engine::Ref<BConfirmPrizeMachineOverlay> self(dialog);
    if (engine::Button* yes = dialog->confirm.Get()) {
        yes->gameObject().SetActive(true);
        yes->onClick.Add([self, onConfirm = std::move(_onConfirm)] {
            if (BConfirmPrizeMachineOverlay* live = self.Get()) live->Answer(onConfirm);
        });
    }
    if (engine::Button* no = dialog->cancel.Get())
        no->onClick.Add([self, onCancel = std::move(_onCancel)] {
            if (BConfirmPrizeMachineOverlay* live = self.Get()) live->Answer(onCancel);
        });
    return dialog;
}

void BConfirmPrizeMachineOverlay::Answer(const std::function<void()>& _action) {
    // The listeners go first, so the action may safely be the last thing the dialog runs.
    const std::function<void()> action = _action;
    if (engine::Button* yes = confirm.Get()) yes->onClick.Clear();
    if (engine::Button* no = cancel.Get()) no->onClick.Clear();
    if (action) action();
    engine::TweenHandle closing = animateOutScale();
    const engine::Ref<engine::GameObject> root(&gameObject());
    if (closing.IsActive())
        closing.OnComplete([root] {
            if (engine::GameObject* object = root.Get()) object->GetWorld().Destroy(object);
        });
    else
        GetWorld().Destroy(&gameObject());
}

void BConfirmPrizeMachineOverlay::onEscape() {
    if (engine::Button* no = cancel.Get()) no->onClick.Invoke();
}

}  // namespace game
