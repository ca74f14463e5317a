#include "game/core/PlayerManager.h"

#include <string>

#include "engine/core/Assert.h"
#include "game/util/Utilities.h"

namespace game {

namespace {

std::size_t Bit(ModType _type) { return static_cast<std::size_t>(Utilities::GetIndex(_type)); }

}  // namespace

void PlayerManager::UnlockMod(ModType _type) {
    PlayerManager& self = Instance();
    if (self.unlockedMods.test(Bit(_type))) return;
    self.unlockedMods.set(Bit(_type));
    self.modUpgrade[_type] = 0;
}

bool PlayerManager::IsModUnlocked(ModType _type) { return Instance().unlockedMods.test(Bit(_type)); }

std::vector<ModType> PlayerManager::GetUnlockedMods() {
    std::vector<ModType> unlocked;
    for (const ModType type : Utilities::GetValues<ModType>())
        if (IsModUnlocked(type)) unlocked.push_back(type);
    return unlocked;
}

void PlayerManager::UpgradeMod(ModType _type) {
    std::int32_t* level = Instance().modUpgrade.Find(_type);
    if (level && *level < MaxModUpgrade) ++*level;
}

int PlayerManager::GetModUpgrade(ModType _type) {
    const std::int32_t* level = Instance().modUpgrade.Find(_type);
    return level ? *level : 0;
}

void PlayerManager::EquipSlot(std::int32_t& _slot, std::int32_t& _otherSlot, ModType _type) {
    if (!IsModUnlocked(_type)) return;
    const std::int32_t position = Utilities::GetIndex(_type);
    if (_otherSlot == position) _otherSlot = -1;
    _slot = position;
}

void PlayerManager::EquipModSlot1(ModType _type) { EquipSlot(Instance().equippedMod1, Instance().equippedMod2, _type); }
void PlayerManager::EquipModSlot2(ModType _type) { EquipSlot(Instance().equippedMod2, Instance().equippedMod1, _type); }

bool PlayerManager::IsModInSlot1(ModType _type) { return Instance().equippedMod1 == Utilities::GetIndex(_type); }
bool PlayerManager::IsModInSlot2(ModType _type) { return Instance().equippedMod2 == Utilities::GetIndex(_type); }

ModType PlayerManager::ModInSlot(std::int32_t _slot, const char* _slotName) {
    if (_slot == -1) throw engine::OutOfRangeError(std::string(_slotName) + " holds no mod");
    return Utilities::GetEnum<ModType>(_slot);
}

ModType PlayerManager::GetModSlot1() { return ModInSlot(Instance().equippedMod1, "mod slot 1"); }
ModType PlayerManager::GetModSlot2() { return ModInSlot(Instance().equippedMod2, "mod slot 2"); }

}  // namespace game
