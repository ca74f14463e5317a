#include "game/ui/Language.h"

#include "engine/core/GameObject.h"
#include "engine/l10n/Localization.h"
#include "game/ui/LanguageSetting.h"

namespace game {

void Language::Awake() {
    const engine::Ref<Language> self(this);
    pendingChanged = engine::ScopedConnection(PendingChanged, [self] {
        if (Language* language = self.Get()) language->RefreshLook();
    });
}

void Language::OnEnable() {
    if (!Preselect) return;
    if (LanguageCode == engine::Localization::Current().CurrentLanguage() && !Pending()) SetPending(this);
    RefreshLook();
}

void Language::SetLanguage() { SetPending(this); }

bool Language::CommitLanguage() {
    const Language* choice = Pending();
    return choice && LanguageSetting::Apply(choice->LanguageCode);
}

void Language::ResetButton() {
    const bool current = LanguageCode == engine::Localization::Current().CurrentLanguage();
    if (current) SetPending(Preselect ? this : nullptr);
    else if (Pending() == this) SetPending(nullptr);
    RefreshLook();
}

void Language::RefreshLook() {
    const bool chosen = Pending() == this;
    if (engine::GameObject* look = Selected.Get()) look->SetActive(chosen);
    if (engine::GameObject* look = Unselected.Get()) look->SetActive(!chosen);
}

void Language::ClearPending() { pending = nullptr; }

void Language::SetPending(Language* _language) {
    if (pending.Get() == _language) return;
    pending = _language;
    PendingChanged.Invoke();
}

}  // namespace game
