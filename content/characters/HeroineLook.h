#pragma once

#include <string_view>

#include "engine/core/Math.h"

namespace content::characters {

enum class HairStyle {
    // Short spikes licking up and back like a flame.
    Flame,
    // A long tail streaming out behind, with a visor over the eyes.
    Streak,
    // A thick braid hanging from a heavy bun.
    Braid,
};

// Body measures of a heroine in design units, side view facing +x, feet on y = 0.
struct HeroineBuild {
    float thigh = 68.0f;
    float shin = 64.0f;
    // Sole to ankle joint.
    float ankle = 12.0f;
    float heel = 10.0f;
    float toe = 30.0f;
    float torso = 84.0f;
    // Front-to-back depth of the chest and of the hips.
    float chest = 46.0f;
    float waist = 40.0f;
    float headRadius = 33.0f;
    float upperArm = 54.0f;
    float lowerArm = 50.0f;
    float limb = 20.0f;
    float hand = 11.0f;
};

struct HeroinePalette {
    engine::Color skin, hair, hairTip, outfit, trim, legs, boots, glove, eye;
};

// How a heroine runs: seconds per stride (two steps), angles in degrees, heights in units.
struct HeroineGait {
    float stride = 0.56f;
    float thighSwing = 38.0f;
    float kneeTuck = 105.0f;
    float flightLift = 12.0f;
    float lean = 12.0f;
    float armSwing = 42.0f;
    float elbowBend = 85.0f;
};

struct HeroineLook {
    // The Alien name, which names her template and her transition clip.
    std::string_view name;
    // What the game calls her out loud.
    std::string_view spokenName;
    HeroineBuild build;
    HeroinePalette palette;
    HeroineGait gait;
    HairStyle hair = HairStyle::Flame;
    // Stone plates on the shoulders and gauntlets.
    bool armoured = false;
};

// Corabel: a fiery sprinter in a crimson jacket with flame-coloured hair.
const HeroineLook& CinderjackLook();
// Nimette: long-legged and quick, violet suit with cyan lightning, a streaming white-cyan tail.
const HeroineLook& ZipstreakLook();
// Grettal: broad and heavy, stone armour over an ochre tunic, a moss-green braid.
const HeroineLook& VoltcragLook();

}  // namespace content::characters
