#include "game/core/DesignValuesCutoffs.h"

#include "game/core/PlayerManager.h"
#include "game/core/RandomRangedValue.h"

namespace game {

namespace {

// The active heroine's purchases; before any heroine is active nothing has been bought.
AcquiredStats ActiveHeroineStats() {
    const Alien active = PlayerManager::GetActiveAlien();
    return active == Alien::None ? AcquiredStats{} : PlayerManager::Instance().GetAcquiredStatForGirl(active);
}

}  // namespace

bool DesignValues::Cutoffs::CanUseSecondModSlot() { return PlayerManager::CurrentPromotion() > 0; }

std::uint32_t DesignValues::Cutoffs::MaxGearCount() { return MaxGearCountAt(PlayerManager::CurrentPromotion()); }

std::uint32_t DesignValues::Cutoffs::MaxGearCountAt(int _promotion) { return _promotion == 2 ? 10000 : 1000; }

int DesignValues::Cutoffs::GoldAmountPerRoom() {
    switch (PlayerManager::CurrentPromotion()) {
        case 0: return RandomRangedValue(1, 2).intValue();
        case 1: return RandomRangedValue(2, 5).intValue();
        default: return RandomRangedValue(5, 7).intValue();
    }
}

int DesignValues::Cutoffs::GetLevelToBuyAlien() {
    const int level = PlayerManager::PowerLevel();
    if (level < 4) return 4;
    if (level <= 5 && PlayerManager::NumberofGirlUnlocked() == 2) return 6;
    return -1;
}

int DesignValues::Cutoffs::GetLevelToBuyStat() {
    const int level = PlayerManager::PowerLevel();
    const int bought = ActiveHeroineStats().TotalUnlockedStats();
    if (bought == 3 && level < 2) return 2;
    if (bought == 6 && level < 3) return 3;
    if (bought == 9 && level < 8) return 8;
    return -1;
}

int DesignValues::Cutoffs::GetLevelToBuyAbility() {
    const int level = PlayerManager::PowerLevel();
    const int owned = ActiveHeroineStats().TotalUnlockedAbilities();
    if (level < 2) return 2;
    if (owned == 1 && level < 3) return 3;
    if (owned == 2 && level < 8) return 8;
    return -1;
}

int DesignValues::Cutoffs::GetLevelToBuyMod(ModType _type) {
    if (PlayerManager::IsModUnlocked(_type)) return -1;
    const int level = PlayerManager::PowerLevel();
    const auto unlocked = PlayerManager::GetUnlockedMods().size();
    if (unlocked == 2 && level < 5) return 5;
    if (unlocked == 4 && level < 10) return 10;
    if (unlocked == 6 && level < 15) return 15;
    if (unlocked == 8 && level < 25) return 25;
    return -1;
}

int DesignValues::Cutoffs::GetLevelToBuyModStat(ModType _type) {
    const int level = PlayerManager::PowerLevel();
    const int upgrades = PlayerManager::GetModUpgrade(_type);
    if (upgrades == 3 && level < 20) return 20;
    if (upgrades == 4 && level < 30) return 30;
    return -1;
}

}  // namespace game
