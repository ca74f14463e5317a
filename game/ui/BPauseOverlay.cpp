#include "game/ui/BPauseOverlay.h"

#include "engine/core/Log.h"

namespace game {

void BPauseOverlay::Awake() { instance = this; }

void BPauseOverlay::OnDestroy() {
    if (instance != this) return;
    instance = nullptr;
    IsPaused = false;
}

void BPauseOverlay::Pause() { engine::Log::Info("The pause screen is not in this build: the game keeps running"); }

}  // namespace game
