#pragma once

#include <memory>

#include "game/core/GameEnums.h"

namespace engine {
class Image;
}

// The workbench's painted pictures: stat and ability icons, the upgrade buttons' three looks,
// the tab and arrow shapes. Each is painted once and shared.
namespace content::workbench::art {

using Sprite = std::shared_ptr<const engine::Image>;

enum class ButtonLook { Locked, Unlocked, Equipped };

Sprite StatIcon(game::StatType _stat);
Sprite AbilityIcon(game::AbiltyType _ability, bool _unlocked);
// The upgrade buttons' backing; the equipped one is larger than the other two.
Sprite UpgradeButton(ButtonLook _look, bool _pressed);
Sprite Tab();
Sprite Arrow(bool _left);
Sprite Padlock();

}  // namespace content::workbench::art
