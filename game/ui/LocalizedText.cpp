#include "game/ui/LocalizedText.h"

#include "engine/core/GameObject.h"
#include "engine/l10n/Localization.h"
#include "engine/ui/UIText.h"

namespace game {

void LocalizedText::Awake() {
    const engine::Ref<LocalizedText> self(this);
    languageChanged =
        engine::ScopedConnection(engine::Localization::Current().LanguageChanged, [self](const std::string&) {
            if (LocalizedText* text = self.Get()) text->Refresh();
        });
}

void LocalizedText::OnEnable() { Refresh(); }

void LocalizedText::SetTerm(std::string _term, engine::TermParameters _parameters) {
    term = std::move(_term);
    parameters = std::move(_parameters);
    Refresh();
}

void LocalizedText::Refresh() {
    if (term.empty()) return;
    if (engine::UIText* label = gameObject().GetComponent<engine::UIText>())
        label->text = engine::Localization::Current().Translate(term, parameters);
}

}  // namespace game
