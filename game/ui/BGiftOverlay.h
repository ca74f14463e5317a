#pragma once

#include "game/core/GiftSpawner.h"

namespace game {

// The overlay that hands a gift over: a chest drops, opens on a tap and pays its item out once.
// The chest screen is not part of this build yet, so a gift asked for is reported and not paid.
class BGiftOverlay {
public:
    // From the creation to the destruction of a gift overlay: no time runs down and no room moves.
    static inline bool IsGiftOverlayOpen = false;

    // Opens the overlay for _item.
    static void SpawnGift(GiftSpawner::GiftItem _item);
};

}  // namespace game
