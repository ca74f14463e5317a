#include "game/ui/R2LConditional.h"

#include "engine/core/GameObject.h"
#include "engine/l10n/Localization.h"

namespace game {

void R2LConditional::OnEnable() {
    if (R2LEnable != engine::Localization::Current().IsRightToLeft()) gameObject().SetActive(false);
}

}  // namespace game
