#pragma once

#include <string>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace content::effects {

// A one-clip burst: a flash with a star at its heart, one or two rings and sparks flying out
// over a fan of directions (360 for all round). Blocks, perfect blocks and impacts use it.
struct BurstStyle {
    std::string clip;
    float duration = 0.3f;
    engine::Color flash, star, ring, spark, core;
    float size = 100.0f;
    int starPoints = 4;
    bool secondRing = false;
    int sparks = 6;
    // Degrees: the middle of the fan and its width.
    float sparkDirection = 0.0f;
    float sparkFan = 120.0f;
    float sparkReach = 150.0f;
    // Grey puffs left hanging (impacts).
    bool smoke = false;
};

engine::GameObject* MakeBurst(engine::World& _world, const char* _name, const BurstStyle& _style);

}  // namespace content::effects
