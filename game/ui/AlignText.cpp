#include "game/ui/AlignText.h"

#include "engine/core/GameObject.h"
#include "engine/l10n/Localization.h"
#include "engine/ui/UIText.h"

namespace game {

void AlignText::Awake() {
    const engine::Ref<AlignText> self(this);
    languageChanged = engine::ScopedConnection(engine::Localization::Current().LanguageChanged, [self](const std::string&) {
        if (AlignText* align = self.Get()) align->Align();
    });
    Align();
}

void AlignText::Align() {
    engine::UIText* label = gameObject().GetComponent<engine::UIText>();
    if (!label || label->horizontalAlign == engine::HorizontalAlign::Center) return;
    label->horizontalAlign =
        engine::Localization::Current().IsRightToLeft() ? engine::HorizontalAlign::Right : engine::HorizontalAlign::Left;
}

}  // namespace game
