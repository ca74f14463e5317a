#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"

namespace engine {

bool CanvasGroup::AllowsInteraction(const GameObject& _object) {
    for (const Transform* t = &_object.transform(); t; t = t->GetParent())
        for (const CanvasGroup* group : t->gameObject().GetComponents<CanvasGroup>())
            if (group->IsEnabled() && !group->interactable) return false;
    return true;
}

}  // namespace engine
