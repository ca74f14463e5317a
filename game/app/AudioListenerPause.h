#pragma once

#include <vector>

#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
class World;
}  // namespace engine

namespace game {

// Holds the world's sound where it is, as pausing the audio listener would: while paused, every
// source that plays is paused, also one that starts meanwhile; resuming plays on exactly the
// sources it paused (a sound paused by someone else stays paused).
class AudioListenerPause {
public:
    // Called every frame with the wanted state.
    void Apply(const engine::World& _world, bool _paused);
    // Plays on what it paused and forgets it.
    void Resume();
    bool IsPaused() const { return paused; }

private:
    std::vector<engine::Ref<engine::AudioSource>> held;
    bool paused = false;
};

}  // namespace game
