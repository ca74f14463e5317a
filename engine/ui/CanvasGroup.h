#pragma once

#include "engine/core/Component.h"

namespace engine {

class GameObject;

// Settings for a whole subtree of UI: its alpha multiplies every graphic below, interactable off
// makes every widget below non-interactable, blocksRaycasts off lets pointers pass through every
// graphic below to whatever lies under them. Groups nest: the settings multiply.
class CanvasGroup final : public Component {
public:
    // Drawn, hit or read by others: nothing to do every frame.
    bool UpdatesEveryFrame() const override { return false; }

    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;

    // False when an enabled group on the object or above it has interactable off.
    static bool AllowsInteraction(const GameObject& _object);
};

}  // namespace engine
