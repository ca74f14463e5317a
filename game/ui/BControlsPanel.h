#pragma once

#include <array>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/Input.h"
#include "game/core/ControlBindings.h"

namespace game {

class LocalizedText;

// The controls panel of the settings: every game action with its key. Choosing an action waits
// for the next key and binds it; a key another action has is refused with a message naming that
// action; Escape gives up waiting. A reset puts the default keys back.
class BControlsPanel : public engine::Component {
public:
    static constexpr const char* HintTerm = "Controls/Hint";
    static constexpr const char* PressKeyTerm = "Controls/PressKey";
    static constexpr const char* TakenTerm = "Controls/KeyTaken";
    static constexpr const char* FullScreenKeyTerm = "Controls/KeyFullScreen";
    static constexpr const char* BoundTerm = "Controls/KeyBound";
    static constexpr const char* ResetTerm = "Controls/ResetDone";
    static constexpr const char* KeyNameTerm = "Controls/KeyName";
    static constexpr const char* WaitingTerm = "Controls/Waiting";

    // The key label of each action's button, and the line under the list.
    std::array<engine::Ref<LocalizedText>, ControlBindings::ActionCount> keyTexts;
    engine::Ref<LocalizedText> message;

    // Waits for the key of _action.
    void OnChooseAction(GameAction _action);
    // Binds _key to the action waited for (the panel hands it the keys pressed while it waits).
    void OnKeyPressed(engine::Key _key);
    void OnResetDefaults();
    bool Capturing() const { return capturing.has_value(); }
    std::optional<GameAction> CapturingAction() const { return capturing; }
    void CancelCapture();

    // The term and parameters a key's label shows.
    static void ShowKey(LocalizedText& _text, engine::Key _key);

protected:
    void OnEnable() override;
    void Update() override;

private:
    void RefreshKeys();
    void Say(const char* _term, std::optional<GameAction> _action = std::nullopt, engine::Key _key = engine::Key::Unknown);

    std::optional<GameAction> capturing;
};

}  // namespace game
