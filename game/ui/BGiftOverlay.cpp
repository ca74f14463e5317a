#include "game/ui/BGiftOverlay.h"

#include "engine/core/Log.h"

namespace game {

void BGiftOverlay::SpawnGift(GiftSpawner::GiftItem _item) {
    engine::Log::Warning("No gift overlay in this build: gift {} was not handed over", static_cast<int>(_item));
}

}  // namespace game
