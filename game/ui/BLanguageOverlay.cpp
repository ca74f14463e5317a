#include "game/ui/BLanguageOverlay.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/l10n/Localization.h"
#include "game/app/ADBMobileController.h"
#include "game/ui/BGenericConfirmOverlay.h"
#include "game/ui/Language.h"
#include "game/ui/LanguageSetting.h"

namespace game {

void BLanguageOverlay::Awake() {
    BBaseOverlay::Awake();
    instance = this;
}

void BLanguageOverlay::OnEnable() {
    BBaseOverlay::OnEnable();
    instance = this;
    closing = false;
    animateInScale();
}

void BLanguageOverlay::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void BLanguageOverlay::ConfirmLanguage(Language& _language) {
    if (_language.LanguageCode == engine::Localization::Current().CurrentLanguage()) {
        Close();
        return;
    }
    if (!allowedToClick) return;
    allowedToClick = false;
    const engine::Ref<BLanguageOverlay> self(this);
    const std::string code = _language.LanguageCode;
    BGenericConfirmOverlay::SpawnConfirm(
        confirmHeader, confirmBody, confirmConfirm,
        [self, code] {
            BLanguageOverlay* overlay = self.Get();
            if (!LanguageSetting::Apply(code)) engine::Log::Warning("no text table for the language '{}'", code);
            else if (overlay) overlay->Report(code);
            if (!overlay) return;
            overlay->allowedToClick = true;
            overlay->Close();
        },
        [self] {
            BLanguageOverlay* overlay = self.Get();
            if (!overlay) return;
            overlay->allowedToClick = true;
            overlay->ResetButtons();
        });
}

void BLanguageOverlay::CommitLanguage() {
    if (Language::CommitLanguage()) Report(engine::Localization::Current().CurrentLanguage());
}

void BLanguageOverlay::Close() {
    if (closing) return;
    closing = true;
    const engine::Ref<BLanguageOverlay> self(this);
    const auto finish = [self] {
        BLanguageOverlay* overlay = self.Get();
        if (!overlay) return;
        overlay->gameObject().SetActive(false);
        overlay->OnClose.Invoke();
    };
    engine::TweenHandle out = animateOutScale();
    if (out.IsActive()) out.OnComplete(finish);
    else finish();
}

void BLanguageOverlay::ResetButtons() {
    for (Language* button : gameObject().GetComponentsInChildren<Language>(true)) button->ResetButton();
}

void BLanguageOverlay::onEscape() {
    // While the confirm dialog asks, the back key is the dialog's.
    if (!allowedToClick) {
        setCanCallEscapeTrue();
        return;
    }
    if (CloseOnEsc) Close();
}

void BLanguageOverlay::Report(const std::string& _code) const {
    engine::Log::Info("{}: {}", analyticsKey, _code);
    ADBMobileController::TrackLanguage(_code);
}

}  // namespace game
