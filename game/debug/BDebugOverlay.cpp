#include "game/debug/BDebugOverlay.h"

#include "engine/core/Log.h"

namespace game {

BBaseOverlay* BDebugOverlay::LaunchDebug(bool _inGame) {
    engine::Log::Info("The debug panel is not in this build ({} variant not opened)", _inGame ? "in-game" : "settings");
    return nullptr;
}

}  // namespace game
