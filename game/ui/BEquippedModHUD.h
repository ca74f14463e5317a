#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/GameEnums.h"

namespace engine {
class Image;
class UIImage;
}  // namespace engine

namespace game {

// The HUD's icons of the two mod slots: each slot's image shows the icon of the mod in that slot
// of the progress record, and is hidden while the slot is empty. Read once, when it is created.
class BEquippedModHUD : public engine::Component {
public:
    using Sprite = std::shared_ptr<const engine::Image>;

    // One icon per mod kind, set by the template.
    Sprite poisonSprite;
    Sprite gearsSprite;
    Sprite healSprite;
    Sprite shieldSprite;
    Sprite sapSprite;
    Sprite drainSprite;
    Sprite idleSprite;
    Sprite activeRefreshSprite;
    Sprite critSprite;
    Sprite slowSprite;
    // The images of slot 1 and slot 2.
    engine::Ref<engine::UIImage> mod1;
    engine::Ref<engine::UIImage> mod2;

    // The icon of that mod kind.
    const Sprite& SpriteOf(ModType _type) const;

protected:
    void Awake() override;

private:
    // _slot names the mod by its position in ModType; -1 is an empty slot.
    void ShowSlot(engine::UIImage* _image, std::int32_t _slot) const;
};

}  // namespace game
