#include "game/ui/BEquippedModHUD.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UIImage.h"
#include "game/core/PlayerManager.h"

namespace game {

const BEquippedModHUD::Sprite& BEquippedModHUD::SpriteOf(ModType _type) const {
    switch (_type) {
        case ModType::Poison: return poisonSprite;
        case ModType::Gear: return gearsSprite;
        case ModType::Heal: return healSprite;
        case ModType::Shield: return shieldSprite;
        case ModType::Sap: return sapSprite;
        case ModType::Drain: return drainSprite;
        case ModType::IdleEarn: return idleSprite;
        case ModType::ActiveRefresh: return activeRefreshSprite;
        case ModType::Crit: return critSprite;
        case ModType::Slow: return slowSprite;
    }
    return poisonSprite;
}

void BEquippedModHUD::Awake() {
    ShowSlot(mod1.Get(), PlayerManager::SlotOneIndex());
    ShowSlot(mod2.Get(), PlayerManager::SlotTwoIndex());
}

void BEquippedModHUD::ShowSlot(engine::UIImage* _image, std::int32_t _slot) const {
    if (!_image) return;
    const bool filled = _slot >= 0 && _slot < static_cast<std::int32_t>(PlayerManager::ModCount);
    _image->gameObject().SetActive(filled);
    if (filled) _image->sprite = SpriteOf(static_cast<ModType>(_slot));
}

}  // namespace game
