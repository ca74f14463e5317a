#pragma once

namespace game {

// One step of a heroine's attack combo: which clip plays, how long attack must be held for the
// heavy form, when the next press counts, when blocking is allowed again, when the hit lands and
// how hard it hits.
struct ComboData {
    int ComboAttackAnimNum = 0;
    float HoldAttackDuration = 0.0f;
    float EarlyTimingPercent = 0.0f;
    float LateTimingDuration = 0.0f;
    float ReallowBlockingPercent = 0.0f;
    int AttackLandFrame = 0;
    float AttackLandPercent = 0.0f;
    float DamageModifier = 0.0f;
};

}  // namespace game
