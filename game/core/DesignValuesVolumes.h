#pragma once

#include "game/core/DesignValues.h"

namespace game {

// Music and ambience levels, 0..1.
struct DesignValues::Volumes {
    static constexpr float Title = 0.7f;
    static constexpr float Shop = 0.4f;
    static constexpr float Gameplay = 0.7f;
    static constexpr float GameplayPaused = 0.2f;
    static constexpr float GameplayAmbienceStart = 0.4f;
    static constexpr float GameplayAmbienceDefault = 0.1f;
    static constexpr float Victory = 0.55f;
    static constexpr float Death = 0.65f;
    static constexpr float Results = 1.0f;
    static constexpr float Credits = 0.3f;
    static constexpr float WorkbenchHum = 0.4f;
};

}  // namespace game
