#pragma once

#include <array>
#include <memory>

#include "game/core/GameEnums.h"

namespace engine {
class Image;
}

namespace game {

// The art of the mod rows: the centre circle of each chip kind, the row backings and each mod's
// icon in its three looks.
struct SingleModUpgradeData {
    using Sprite = std::shared_ptr<const engine::Image>;

    struct ModCircle {
        Sprite Purchased;
        Sprite Unpurchased;
        const Sprite& GetImage(bool _purchased) const { return _purchased ? Purchased : Unpurchased; }
    };
    struct ModImage {
        Sprite Selected;
        Sprite Unselected;
        Sprite Equipped;
        const Sprite& GetImage(bool _selected) const { return _selected ? Selected : Unselected; }
    };

    ModCircle Defense;
    ModCircle Utility;
    ModCircle Power;
    Sprite BackingUnpurchased;
    Sprite BackingPurchased;
    Sprite BackingSelected;
    // By ModType value.
    std::array<ModImage, 10> Mods;

    // The icon of a mod; a value outside the ten mods is an error.
    const ModImage& operator[](ModType _mod) const;
    // The centre circle of a chip kind (Power, Defense or Utility); any other kind is an error.
    const ModCircle& CircleOf(ChipType _kind) const;
};

}  // namespace game
