/*
 * Sets the sprite anew in each LateUpdate, so one set elsewhere is replaced; without a pressed
 * sprite, the normal one stays while held.
 */
#include "game/workbench/BPressedSprite.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIImage.h"

namespace game {

void BPressedSprite::LateUpdate() {
    const engine::Button* button = gameObject().GetComponent<engine::Button>();
    engine::UIImage* image = gameObject().GetComponent<engine::UIImage>();
    if (!button || !image) return;
    const bool held = button->IsPressed() && pressed;
    image->sprite = held ? pressed : normal;
}

}  // namespace game
