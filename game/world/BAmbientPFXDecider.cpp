/*
 * Sets up particles and backdrops for the current environment once, on Start. The parallax
 * backdrop is created under its parent before its controller is started.
 */
#include "game/world/BAmbientPFXDecider.h"

#include "engine/core/Log.h"
#include "engine/scene/Templates.h"
#include "game/world/BParallaxController.h"
#include "game/world/EnvironmentManager.h"

namespace game {

void BAmbientPFXDecider::Start() {
    const bool exterior = EnvironmentManager::CurrentEnvironment == EnvironmentManager::EnvironmentType::Exterior;
    // An unset reference is skipped, so a scene may lack either particle object.
    if (engine::GameObject* pfx = (exterior ? exteriorPfx : interiorPfx).Get()) pfx->SetActive(true);
    if (engine::GameObject* other = (exterior ? interiorPfx : exteriorPfx).Get()) other->SetActive(false);

    engine::Templates::Instantiate(exterior ? ExteriorStaticBg : InteriorStaticBg, &transform());
    engine::GameObject* parallax = engine::Templates::Instantiate(exterior ? ExteriorParallaxBg : InteriorParallaxBg,
                                                                  transform().GetParent());
    // A backdrop that could not be made and one without a controller both end in the warning
    // below; particles and fixed backdrop stay in place.
    BParallaxController* controller = parallax ? parallax->GetComponent<BParallaxController>() : nullptr;
    if (!controller) {
        engine::Log::Warning("the {} backdrop has no parallax controller", EnvironmentManager::Name(EnvironmentManager::CurrentEnvironment));
        return;
    }
    controller->Init();
}

}  // namespace game
