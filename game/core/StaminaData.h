#pragma once

namespace game {

// What an attack costs in stamina and how stamina fills back: after a pause of FillCooldownTime
// seconds it rises by FillRatePerSecond, or by FillRateWhileBlocking while blocking.
struct StaminaData {
    float Attack = 0.0f;
    float FillCooldownTime = 0.0f;
    float FillRatePerSecond = 0.0f;
    float FillRateWhileBlocking = 0.0f;
};

}  // namespace game
