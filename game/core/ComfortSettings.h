#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace game {

// How strongly the camera shakes.
enum class ShakeStrength : std::uint8_t { Off, Half, Full };

// The player's comfort settings, kept in the key-value store beside the save (the save record
// knows nothing of them) and loaded at start:
// - reduced flashing: no full-screen white flash (bright flashes become soft tints of at most
//   SoftTintAlpha) and at most MaxFlashesPerSecond flashes in any second of real time, counted
//   over every flash source together. Each source asks AllowFlash before it lights up.
// - the screen shake's strength, which BCameraShake scales every shake by.
class ComfortSettings {
public:
    static constexpr std::string_view FlashingKey = "comfort_reduced_flashing";
    static constexpr std::string_view ShakeKey = "comfort_shake";
    static constexpr int MaxFlashesPerSecond = 3;
    static constexpr float SoftTintAlpha = 0.3f;

    static bool ReducedFlashing() { return reducedFlashing; }
    static void SetReducedFlashing(bool _reduced);
    static ShakeStrength Shake() { return shake; }
    static void SetShake(ShakeStrength _strength);
    // Off, half, full, off ...
    static void CycleShake();
    // 0, 0.5 or 1.
    static float ShakeScale();

    // A flash source is about to light up at _now (seconds of real time). Always true without
    // reduced flashing; with it, true (and counted) while fewer than MaxFlashesPerSecond flashes
    // lit up in the second before _now.
    static bool AllowFlash(double _now);
    // The same at the current real time.
    static bool AllowFlash();
    // The alpha a flash of _alpha is drawn with: itself, or at most SoftTintAlpha with reduced
    // flashing.
    static float FlashAlpha(float _alpha);

    // The terms the settings rows show for the current values.
    static std::string FlashingTerm();
    static std::string ShakeTerm();

    // Reads the kept settings; a value that is not one of the settings' own gives its default
    // and one log line.
    static void Load();
    static void Reset();
    // Writes the settings to the store (the next flush makes them durable).
    static void Store();

private:

    static inline bool reducedFlashing = false;
    static inline ShakeStrength shake = ShakeStrength::Full;
    // When the last flashes lit up (a ring; flashCount counts every flash taken).
    static inline std::array<double, MaxFlashesPerSecond> recentFlashes{};
    static inline int flashCount = 0;
};

}  // namespace game
