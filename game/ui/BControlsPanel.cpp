#include "game/ui/BControlsPanel.h"

#include "engine/core/World.h"
#include "engine/l10n/Localization.h"
#include "engine/ui/FocusNavigator.h"
#include "game/ui/BBaseUI.h"
#include "game/ui/LocalizedText.h"

namespace game {

using engine::Key;

namespace {
// A letter, digit or F-number as printed on the key.
std::string PrintedName(Key _key) {
    if (_key >= Key::Num0 && _key <= Key::Num9)
        return std::string(1, static_cast<char>('0' + (static_cast<int>(_key) - static_cast<int>(Key::Num0))));
    return std::string(ControlBindings::KeyId(_key));
}
}  // namespace

void BControlsPanel::OnEnable() {
    capturing.reset();
    RefreshKeys();
    Say(HintTerm);
}

void BControlsPanel::Update() {
    if (!capturing) return;
    // The key pressed now is the new binding, not a step or a press in the menu.
    GetWorld().System<engine::FocusNavigator>().IgnoreKeysThisFrame();
    // Escape is the way back: the overlay's back handling gives up the wait on it.
    for (auto key = static_cast<std::uint8_t>(Key::Left); key < static_cast<std::uint8_t>(Key::PadSouth); ++key)
        if (static_cast<Key>(key) != Key::Escape && engine::Input::GetKeyDown(static_cast<Key>(key))) {
            OnKeyPressed(static_cast<Key>(key));
            return;
        }
}

void BControlsPanel::OnChooseAction(GameAction _action) {
    capturing = _action;
    RefreshKeys();
    if (LocalizedText* text = keyTexts[static_cast<std::size_t>(_action)].Get()) text->SetTerm(WaitingTerm);
    Say(PressKeyTerm, _action);
}

void BControlsPanel::OnKeyPressed(Key _key) {
    if (!capturing) return;
    const GameAction action = *capturing;
    const ControlBindings::RebindResult result = ControlBindings::Rebind(action, _key);
    // Still waiting: the player picks another key or gives up with Escape.
    if (!result.bound && result.heldBy && *result.heldBy != action) {
        BBaseUI::PlayButtonBackwardSound();
        Say(TakenTerm, result.heldBy, _key);
        return;
    }
    if (result.fullScreenKey) {
        BBaseUI::PlayButtonBackwardSound();
        Say(FullScreenKeyTerm, std::nullopt, _key);
        return;
    }
    capturing.reset();
    RefreshKeys();
    BBaseUI::PlayButtonForwardSound();
    Say(BoundTerm, action, _key);
}

void BControlsPanel::CancelCapture() {
    if (!capturing) return;
    capturing.reset();
    RefreshKeys();
    Say(HintTerm);
}

void BControlsPanel::OnResetDefaults() {
    capturing.reset();
    ControlBindings::ResetToDefaults();
    RefreshKeys();
    Say(ResetTerm);
}

void BControlsPanel::ShowKey(LocalizedText& _text, Key _key) {
    const std::string word = ControlBindings::KeyTerm(_key);
    if (!word.empty()) _text.SetTerm(word);
    else _text.SetTerm(KeyNameTerm, {{"KEY", PrintedName(_key)}});
}

void BControlsPanel::RefreshKeys() {
    for (std::size_t i = 0; i < keyTexts.size(); ++i)
        if (LocalizedText* text = keyTexts[i].Get()) ShowKey(*text, ControlBindings::KeyFor(static_cast<GameAction>(i)));
}

void BControlsPanel::Say(const char* _term, std::optional<GameAction> _action, Key _key) {
    LocalizedText* line = message.Get();
    if (!line) return;
    const engine::Localization& texts = engine::Localization::Current();
    engine::TermParameters parameters;
    if (_action) parameters["ACTION"] = texts.Translate(ControlBindings::ActionTerm(*_action));
    if (_key != Key::Unknown) {
        const std::string word = ControlBindings::KeyTerm(_key);
        parameters["KEY"] = word.empty() ? PrintedName(_key) : texts.Translate(word);
    }
    line->SetTerm(_term, std::move(parameters));
}

}  // namespace game
