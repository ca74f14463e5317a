#include "game/core/PlayerManager.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "engine/core/Assert.h"
#include "game/battle/BPlayerAgent.h"
#include "game/core/BattleManager.h"
#include "game/core/DesignValuesHeroines.h"
#include "game/ui/BGirlSelectOverlay.h"

namespace game {

namespace {

constexpr std::array<Alien, 3> Heroines{Alien::Cinderjack, Alien::Zipstreak, Alien::Voltcrag};

// The order heroines are offered in, as indices into Alien's values; the repeated first entry
// lets the one after the last wrap round.
constexpr std::array<int, 4> UnlockOrder{1, 2, 3, 1};

float BaseHealthOf(Alien _girl) {
    switch (_girl) {
        case Alien::Cinderjack: return DesignValues::Cinderjack::BaseStats.Health;
        case Alien::Zipstreak: return DesignValues::Zipstreak::BaseStats.Health;
        case Alien::Voltcrag: return DesignValues::Voltcrag::BaseStats.Health;
        case Alien::None: break;
    }
    throw engine::OutOfRangeError("no heroine table for Alien " + std::to_string(static_cast<int>(_girl)));
}

}  // namespace

float& PlayerManager::HealthOf(Alien _girl) {
    switch (_girl) {
        case Alien::Cinderjack: return CinderjackHealth;
        case Alien::Zipstreak: return ZipstreakHealth;
        case Alien::Voltcrag: return VoltcragHealth;
        case Alien::None: break;
    }
    throw engine::OutOfRangeError("no health for Alien " + std::to_string(static_cast<int>(_girl)));
}

float PlayerManager::FullHealthOf(Alien _girl) {
    const float bought = static_cast<float>(Instance().GetAcquiredStatForGirl(_girl).Health());
    return BattleManager::CalculateHealth(BaseHealthOf(_girl), bought);
}

bool PlayerManager::IsGirlUnlocked(Alien _girl) {
    const auto& girls = Instance().unlockedGirls;
    return std::find(girls.begin(), girls.end(), _girl) != girls.end();
}

Alien PlayerManager::GetActiveAlien() {
    const PlayerManager& self = Instance();
    // An index a damaged record carries past the list reads as no active heroine.
    if (self.unlockedGirlIndex < 0 || static_cast<std::size_t>(self.unlockedGirlIndex) >= self.unlockedGirls.size())
        return Alien::None;
    return self.unlockedGirls[static_cast<std::size_t>(self.unlockedGirlIndex)];
}

void PlayerManager::SetActiveGirl(Alien _girl) {
    if (!IsGirlUnlocked(_girl)) return;
    HandleCharacterChange.Invoke(_girl);
    const auto& girls = Instance().unlockedGirls;
    Instance().unlockedGirlIndex = static_cast<std::int32_t>(std::find(girls.begin(), girls.end(), _girl) - girls.begin());
}

void PlayerManager::UnlockGirl(Alien _girl) {
    SK_ASSERT(_girl != Alien::None, "UnlockGirl takes one of the three heroines, not None");
    if (IsGirlUnlocked(_girl)) return;
    Instance().unlockedGirls.push_back(_girl);
    HealthOf(_girl) = FullHealthOf(_girl);
}

Alien PlayerManager::GetNextGirlForUnlocked() {
    const auto& values = Utilities::GetValues<Alien>();
    if (NumberofGirlUnlocked() == 1) {
        const Alien active = GetActiveAlien();
        for (std::size_t i = 0; i + 1 < UnlockOrder.size(); ++i)
            if (values[UnlockOrder[i]] == active) return values[UnlockOrder[i + 1]];
        return Alien::None;
    }
    for (std::size_t i = 0; i + 1 < UnlockOrder.size(); ++i)
        if (!IsGirlUnlocked(values[UnlockOrder[i]])) return values[UnlockOrder[i]];
    return Alien::None;
}

void PlayerManager::HealAllGirls() {
    for (const Alien girl : Heroines) HealthOf(girl) = FullHealthOf(girl);
}

void PlayerManager::HealActiveGirl() { BPlayerAgent::HealHeroineInScene(std::numeric_limits<float>::max()); }

int PlayerManager::GetNumberOfAliveAliens() {
    return static_cast<int>(std::count_if(Heroines.begin(), Heroines.end(),
                                          [](Alien _girl) { return IsGirlUnlocked(_girl) && HealthOf(_girl) > 0.0f; }));
}

bool PlayerManager::AreAllGirlsDead() { return GetNumberOfAliveAliens() == 0; }

HeroinePick PlayerManager::SwitchToNextZelInBattle() {
    std::array<bool, 3> out{};
    int ableToFight = 0;
    Alien last = Alien::None;
    for (std::size_t i = 0; i < Heroines.size(); ++i) {
        out[i] = !IsGirlUnlocked(Heroines[i]) || HealthOf(Heroines[i]) <= 0.0f;
        if (!out[i]) {
            ++ableToFight;
            last = Heroines[i];
        }
    }
    if (ableToFight == 1) return last;
    if (NumberofGirlUnlocked() == 3)
        return engine::Ref<BGirlSelectOverlay>(BGirlSelectOverlay::SpawnGirlSelect(/*_firstTime=*/false,
                                                                                   /*_hideCloseButton=*/true,
                                                                                   /*_callerWillCallSetActiveGirl=*/true,
                                                                                   /*_callerWillCloseOverlay=*/false));
    throw engine::OutOfRangeError(fmt::format("corabel out: {0}, nimette out: {1}, grettal out: {2} AND there are {3} unlocked girls",
                                              out[0], out[1], out[2], NumberofGirlUnlocked()));
}

AcquiredStats& PlayerManager::GetAcquiredStatForGirl(Alien _girl) {
    return const_cast<AcquiredStats&>(std::as_const(*this).GetAcquiredStatForGirl(_girl));
}

const AcquiredStats& PlayerManager::GetAcquiredStatForGirl(Alien _girl) const {
    switch (_girl) {
        case Alien::Cinderjack: return cinderjackAcquiredStats;
        case Alien::Zipstreak: return zipstreakAcquiredStats;
        case Alien::Voltcrag: return voltcragAcquiredStats;
        case Alien::None: break;
    }
    throw engine::OutOfRangeError("GetAcquiredStatForGirl: no purchases for Alien " + std::to_string(static_cast<int>(_girl)));
}

}  // namespace game
