#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Ref.h"
#include "game/ui/BBaseOverlay.h"

namespace engine {
class Button;
class UIText;
}  // namespace engine

namespace game {

// The prize machine's "spend 200 gold?" question, made from its template when asked and
// destroyed once answered. The back key works its cancel button.
class BConfirmPrizeMachineOverlay : public BBaseOverlay {
public:
    static constexpr std::string_view TemplatePath = "Prefabs/UI/ConfirmPrizeMachineOverlay";

    engine::Ref<engine::Button> confirm;
    engine::Ref<engine::Button> cancel;
    engine::Ref<engine::UIText> costText;

    // Asks; either answer runs its action (each may be empty), then the dialog closes and further
    // taps do nothing. With less gold than the price nothing opens and null is returned.
    static BConfirmPrizeMachineOverlay* SpawnConfirm(std::function<void()> _onConfirm, std::function<void()> _onCancel);

    void onEscape() override;

private:
    void Answer(const std::function<void()>& _action);
};

}  // namespace game
