/*
 * Gives the shadow one of two fixed tints, chosen by whether the current environment is Exterior;
 * because the component then destroys itself, a later change of environment leaves the colour as
 * it is.
 */
#include "game/world/BShadowPicker.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Renderer.h"
#include "game/world/EnvironmentManager.h"

namespace game {

void BShadowPicker::Start() {
    if (engine::Renderer* shadow = gameObject().GetComponent<engine::Renderer>())
        shadow->color = EnvironmentManager::CurrentEnvironment == EnvironmentManager::EnvironmentType::Exterior ? ExteriorTint
                                                                                                                 : InteriorTint;
    gameObject().GetWorld().Destroy(this);
}

}  // namespace game
