#pragma once

#include <string>
#include <utility>
#include <vector>

#include "game/core/GameEnums.h"

namespace game {

// Authored assets of one kind (one per enumeration value), looked up by their key. The content
// installs them; their texts are localisation terms.
template <class Asset>
class AssetCatalog {
public:
    using Key = decltype(std::declval<const Asset&>().Key());

    static void Install(std::vector<Asset> _assets) { Assets() = std::move(_assets); }
    // The asset with that key, or null when none was authored for it.
    static const Asset* Find(Key _key) {
        for (const Asset& asset : Assets())
            if (asset.Key() == _key) return &asset;
        return nullptr;
    }
    static const std::vector<Asset>& All() { return Assets(); }

private:
    static std::vector<Asset>& Assets() {
        static std::vector<Asset> assets;
        return assets;
    }
};

struct SOAlien {
    Alien alien = Alien::None;
    std::string localizedName;
    std::string localizedDescription;
    Alien Key() const { return alien; }
};

struct SOChip {
    ChipType Type = ChipType::None;
    std::string Name;
    ChipType Key() const { return Type; }
};

struct SOEfficiency {
    ScrapEfficiency Type = ScrapEfficiency::Fair;
    std::string Name;
    ScrapEfficiency Key() const { return Type; }
};

struct SOMod {
    ModType type = ModType::Poison;
    std::string Name;
    std::string Description;
    std::string UpgradePerk;
    std::string FinalPerk;
    ModType Key() const { return type; }
};

}  // namespace game
