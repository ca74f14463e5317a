#include "content/characters/HeroineLook.h"

namespace content::characters {

using engine::Color;

const HeroineLook& CinderjackLook() {
    static const HeroineLook look{
        "Cinderjack",
        "Corabel",
        HeroineBuild{},
        HeroinePalette{Color::Hex(0xf0c09a), Color::Hex(0xe8411f), Color::Hex(0xffc93c), Color::Hex(0xb3241b),
                       Color::Hex(0xff8a2b), Color::Hex(0x2e2a33), Color::Hex(0x5a2016), Color::Hex(0xff8a2b),
                       Color::Hex(0x3a1a12)},
        HeroineGait{},
        HairStyle::Flame,
    };
    return look;
}

const HeroineLook& ZipstreakLook() {
    static const HeroineLook look{
        "Zipstreak",
        "Nimette",
        HeroineBuild{.thigh = 75.0f, .shin = 71.0f, .torso = 76.0f, .chest = 40.0f, .waist = 34.0f, .headRadius = 31.0f,
                     .upperArm = 52.0f, .lowerArm = 50.0f, .limb = 16.0f, .hand = 10.0f},
        HeroinePalette{Color::Hex(0xf6dcc8), Color::Hex(0xe9fbff), Color::Hex(0x39d7ff), Color::Hex(0x4b2a8c),
                       Color::Hex(0x39d7ff), Color::Hex(0x2a1d52), Color::Hex(0xf3f6ff), Color::Hex(0x39d7ff),
                       Color::Hex(0xfff35c)},
        HeroineGait{.stride = 0.44f, .thighSwing = 44.0f, .kneeTuck = 118.0f, .flightLift = 16.0f, .lean = 17.0f,
                    .armSwing = 30.0f, .elbowBend = 95.0f},
        HairStyle::Streak,
    };
    return look;
}

const HeroineLook& VoltcragLook() {
    static const HeroineLook look{
        "Voltcrag",
        "Grettal",
        HeroineBuild{.thigh = 64.0f, .shin = 58.0f, .ankle = 14.0f, .heel = 14.0f, .toe = 34.0f, .torso = 94.0f,
                     .chest = 64.0f, .waist = 56.0f, .headRadius = 34.0f, .upperArm = 56.0f, .lowerArm = 52.0f,
                     .limb = 29.0f, .hand = 16.0f},
        // Violet braids, as her picker card has them.
        HeroinePalette{Color::Hex(0xb9835e), Color::Hex(0x6a3fb5), Color::Hex(0xa57be8), Color::Hex(0xc08a2e),
                       Color::Hex(0x8d8f94), Color::Hex(0x4a3b2c), Color::Hex(0x3b2e24), Color::Hex(0x7b7d84),
                       Color::Hex(0x20160f)},
        HeroineGait{.stride = 0.68f, .thighSwing = 30.0f, .kneeTuck = 85.0f, .flightLift = 6.0f, .lean = 8.0f,
                    .armSwing = 34.0f, .elbowBend = 70.0f},
        HairStyle::Braid,
        true,
    };
    return look;
}

}  // namespace content::characters
