#include "game/ui/BTargetLabel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UIText.h"

namespace game {

void BTargetLabel::Start() {
    engine::UIText* label = gameObject().GetComponent<engine::UIText>();
    if (const engine::GameObject* target = Target.Get(); label && target) label->text = target->name;
}

}  // namespace game
