#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

// Dresses the gameplay scene for the current environment before its first frame: shows that
// environment's ambient particles, puts its fixed backdrop under this object and its parallax
// backdrop beside it (under this object's parent, usually the camera), and starts the parallax.
class BAmbientPFXDecider : public engine::Component {
public:
    static constexpr std::string_view ExteriorStaticBg = "Prefabs/Backgrounds/ExteriorStaticBg";
    static constexpr std::string_view ExteriorParallaxBg = "Prefabs/Backgrounds/ExteriorParallaxBg";
    static constexpr std::string_view InteriorStaticBg = "Prefabs/Backgrounds/InteriorStaticBg";
    static constexpr std::string_view InteriorParallaxBg = "Prefabs/Backgrounds/InteriorParallaxBg";

    engine::Ref<engine::GameObject> interiorPfx;
    engine::Ref<engine::GameObject> exteriorPfx;

protected:
    void Start() override;
};

}  // namespace game
