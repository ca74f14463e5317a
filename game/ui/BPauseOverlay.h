#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

// The gameplay scene's pause overlay. While it holds the game, IsPaused is set and the game's
// time stands still. The overlay's screen is not part of this build yet: the resident instance
// marks that the scene can be paused (pickups and stations take taps only then), and opening it
// shows nothing and leaves the game running.
class BPauseOverlay : public engine::Component {
public:
    static inline bool IsPaused = false;

    // The live overlay of the gameplay scene, or null.
    static BPauseOverlay* Instance() { return instance.Get(); }

    // Opens the overlay over the running game.
    void Pause();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static inline engine::Ref<BPauseOverlay> instance;
};

}  // namespace game
