#include "game/core/ComfortSettings.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"
#include "engine/time/Time.h"

namespace game {

void ComfortSettings::SetReducedFlashing(bool _reduced) {
    reducedFlashing = _reduced;
    Store();
}

void ComfortSettings::SetShake(ShakeStrength _strength) {
    shake = _strength;
    Store();
}

void ComfortSettings::CycleShake() {
    SetShake(shake == ShakeStrength::Off ? ShakeStrength::Half
             : shake == ShakeStrength::Half ? ShakeStrength::Full
                                            : ShakeStrength::Off);
}

float ComfortSettings::ShakeScale() {
    switch (shake) {
        case ShakeStrength::Off: return 0.0f;
        case ShakeStrength::Half: return 0.5f;
        case ShakeStrength::Full: break;
    }
    return 1.0f;
}

bool ComfortSettings::AllowFlash(double _now) {
    if (!reducedFlashing) return true;
    // The ring holds the last MaxFlashesPerSecond flashes; the oldest must be a second old.
    const std::size_t oldest = static_cast<std::size_t>(flashCount % MaxFlashesPerSecond);
    if (flashCount >= MaxFlashesPerSecond && _now - recentFlashes[oldest] < 1.0) return false;
    recentFlashes[oldest] = _now;
    ++flashCount;
    return true;
}

bool ComfortSettings::AllowFlash() { return AllowFlash(engine::Time::RealtimeSinceStartup()); }

float ComfortSettings::FlashAlpha(float _alpha) { return reducedFlashing ? std::min(_alpha, SoftTintAlpha) : _alpha; }

std::string ComfortSettings::FlashingTerm() { return reducedFlashing ? "Settings/FlashingReduced" : "Settings/FlashingFull"; }

std::string ComfortSettings::ShakeTerm() {
    switch (shake) {
        case ShakeStrength::Off: return "Settings/ShakeOff";
        case ShakeStrength::Half: return "Settings/ShakeHalf";
        case ShakeStrength::Full: break;
    }
    return "Settings/ShakeFull";
}

void ComfortSettings::Load() {
    Reset();
    const engine::KeyValueStore& store = engine::KeyValueStore::Current();
    if (store.HasKey(FlashingKey)) {
        const std::int64_t value = store.GetInt(FlashingKey, -1);
        if (value == 0 || value == 1) reducedFlashing = value == 1;
        else engine::Log::Warning("The kept reduced flashing setting is damaged; flashing stays as it was designed");
    }
    if (store.HasKey(ShakeKey)) {
        const std::int64_t value = store.GetInt(ShakeKey, -1);
        if (value >= 0 && value <= static_cast<std::int64_t>(ShakeStrength::Full)) shake = static_cast<ShakeStrength>(value);
        else engine::Log::Warning("The kept screen shake setting is damaged; the full shake is used");
    }
}

void ComfortSettings::Reset() {
    reducedFlashing = false;
    shake = ShakeStrength::Full;
    recentFlashes = {};
    flashCount = 0;
}

void ComfortSettings::Store() {
    engine::KeyValueStore& store = engine::KeyValueStore::Current();
    store.SetInt(FlashingKey, reducedFlashing ? 1 : 0);
    store.SetInt(ShakeKey, static_cast<std::int64_t>(shake));
}

}  // namespace game
