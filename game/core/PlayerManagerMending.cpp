#include "game/core/PlayerManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <string>

#include "game/core/DesignValuesCutoffs.h"
#include "game/core/SaveMending.h"
#include "game/util/Utilities.h"

namespace game {

namespace {

template <class E>
bool IsValueOf(E _value) {
    return Utilities::GetIndex(_value) >= 0;
}

bool IsHeroine(Alien _girl) { return _girl != Alien::None && IsValueOf(_girl); }

bool IsChipKind(ChipType _chip) { return _chip != ChipType::None && IsValueOf(_chip); }

// Keeps the entries whose key passes _keep, reporting each one dropped.
template <class K>
OrderedMap<K, std::int32_t> KeptEntries(const OrderedMap<K, std::int32_t>& _map, std::string_view _what, auto _keep) {
    OrderedMap<K, std::int32_t> kept;
    for (const auto& [key, value] : _map) {
        if (_keep(key)) {
            kept[key] = value;
        } else {
            SaveMending::Report(_what, fmt::format("an entry for {} ({})", static_cast<int>(key), value), "no such entry");
        }
    }
    return kept;
}

}  // namespace

void PlayerManager::MendImpossibleValues(std::string_view _path) {
    const auto what = [&](std::string_view _member) { return fmt::format("{}.{}", _path, _member); };

    // Promotion first: the level range and the gold cap follow from it.
    SaveMending::KeepWithin(what("promotion"), promotion, 0, MaxPromotion);
    SaveMending::KeepWithin(what("powerLevel"), powerLevel, promotion == 0 ? 1 : 10 * promotion + 1, 10 * (promotion + 1));
    SaveMending::KeepWithin(what("xp"), xp, 0, std::numeric_limits<std::int32_t>::max());
    SaveMending::KeepWithin(what("goldCount"), goldCount, 0u, DesignValues::Cutoffs::MaxGearCountAt(promotion));

    // The unlocked heroines: each one of the three, at most once; the active one among them.
    std::vector<Alien> girls;
    for (const Alien girl : unlockedGirls) {
        if (IsHeroine(girl) && std::find(girls.begin(), girls.end(), girl) == girls.end()) {
            girls.push_back(girl);
        } else {
            SaveMending::Report(what("unlockedGirls"), fmt::format("heroine {}", static_cast<int>(girl)), "left out");
        }
    }
    unlockedGirls = std::move(girls);
    const auto lastGirl = static_cast<std::int32_t>(unlockedGirls.size()) - 1;
    if (unlockedGirls.empty()) {
        SaveMending::KeepWithin(what("unlockedGirlIndex"), unlockedGirlIndex, -1, -1);
    } else {
        SaveMending::KeepWithin(what("unlockedGirlIndex"), unlockedGirlIndex, 0, lastGirl);
    }

    cinderjackAcquiredStats.MendImpossibleValues(what("cinderjackAcquiredStats"));
    zipstreakAcquiredStats.MendImpossibleValues(what("zipstreakAcquiredStats"));
    voltcragAcquiredStats.MendImpossibleValues(what("voltcragAcquiredStats"));

    chipInventory = KeptEntries(chipInventory, what("chipInventory"), IsChipKind);
    for (const auto& [chip, count] : chipInventory) {
        SaveMending::KeepWithin(fmt::format("{}[{}]", what("chipInventory"), static_cast<int>(chip)), *chipInventory.Find(chip), 0,
                                std::numeric_limits<std::int32_t>::max());
    }

    // Mods: a slot holds an unlocked mod or nothing, never the mod of the other slot; every unlocked
    // mod, and only those, has an upgrade level of 0..MaxModUpgrade.
    const auto unlocked = [&](ModType _mod) { return IsValueOf(_mod) && unlockedMods.test(static_cast<std::size_t>(Utilities::GetIndex(_mod))); };
    for (auto [slot, member] : {std::pair{&equippedMod1, "equippedMod1"}, {&equippedMod2, "equippedMod2"}}) {
        const bool holdsUnlocked = *slot >= 0 && *slot < static_cast<std::int32_t>(ModCount) && unlocked(Utilities::GetEnum<ModType>(*slot));
        if (*slot != -1 && !holdsUnlocked) {
            SaveMending::Report(what(member), std::to_string(*slot), "-1 (empty)");
            *slot = -1;
        }
    }
    if (equippedMod2 != -1 && equippedMod2 == equippedMod1) {
        SaveMending::Report(what("equippedMod2"), fmt::format("{}, the mod of slot 1", equippedMod2), "-1 (empty)");
        equippedMod2 = -1;
    }
    modUpgrade = KeptEntries(modUpgrade, what("modUpgrade"), unlocked);
    for (const ModType mod : Utilities::GetValues<ModType>()) {
        if (!unlocked(mod)) continue;
        const std::string entry = fmt::format("{}[{}]", what("modUpgrade"), Utilities::GetIndex(mod));
        if (std::int32_t* level = modUpgrade.Find(mod)) {
            SaveMending::KeepWithin(entry, *level, 0, MaxModUpgrade);
        } else {
            SaveMending::Report(entry, "missing for an unlocked mod", "0");
            modUpgrade[mod] = 0;
        }
    }

    constexpr std::int64_t Most64 = std::numeric_limits<std::int64_t>::max();
    SaveMending::KeepWithin(what("enemiesDefeated"), enemiesDefeated, std::int64_t{0}, Most64);
    SaveMending::KeepWithin(what("gearCollected"), gearCollected, std::int64_t{0}, Most64);
    SaveMending::KeepWithin(what("roundsPlayed"), roundsPlayed, std::int64_t{0}, Most64);
    SaveMending::KeepWithin(what("difficultyCurveValue"), difficultyCurveValue, 0.0f, 1.0f);
    // The top of the weight index depends on the authored weight sets; the difficulty manager keeps
    // it within them where it uses it.
    SaveMending::KeepWithin(what("difficultyWeightIndex"), difficultyWeightIndex, 0.0f, std::numeric_limits<float>::max());
}

}  // namespace game
