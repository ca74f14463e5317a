#pragma once

#include <cstdint>

namespace engine {

struct TimeState {
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    double gameTime = 0.0;
    double unscaledTime = 0.0;
    double realtime = 0.0;
    float timeScale = 1.0f;
    std::uint64_t frame = 0;
};

// Frame time. The host hands each frame's real delta to World::Step; nothing here reads a clock.
// Scaled values stop while the time scale is 0 (pause, hit-stop); unscaled and real ones go on.
class Time {
public:
    // Seconds of game time this frame: the unscaled delta times the time scale.
    static float DeltaTime() { return state.deltaTime; }
    // Seconds of real time this frame, capped at MaximumDeltaTime so a hitch cannot jump the game.
    static float UnscaledDeltaTime() { return state.unscaledDeltaTime; }
    // Scaled seconds since the world started.
    static double GameTime() { return state.gameTime; }
    // Unscaled (capped) seconds since the world started.
    static double UnscaledTime() { return state.unscaledTime; }
    // Real seconds since the world started, uncapped.
    static double RealtimeSinceStartup() { return state.realtime; }
    static float TimeScale() { return state.timeScale; }
    static void SetTimeScale(float _scale) { state.timeScale = _scale < 0.0f ? 0.0f : _scale; }
    // Number of the frame being run; 0 before the first frame.
    static std::uint64_t FrameCount() { return state.frame; }

    static constexpr float MaximumDeltaTime = 1.0f / 3.0f;

    // Called by the world at the start of every frame.
    static void BeginFrame(double _realDelta);
    // Called by a new world: everything back to zero, time scale 1.
    static void Reset();

private:
    static inline TimeState state;
};

}  // namespace engine
