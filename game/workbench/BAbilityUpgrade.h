#pragma once

#include <memory>
#include <string>

#include "game/core/GameEnums.h"
#include "game/ui/BBaseUI.h"
#include "game/workbench/WorkbenchBroadcast.h"

namespace engine {
class Image;
}

namespace game {

// One ability button of the Aliens tab, on the button's own object. It shows whether the shown
// heroine owns the ability (the locked or unlocked look and icon) and opens the purchase dialog;
// for an owned ability the dialog only describes it.
class BAbilityUpgrade : public BBaseUI, public NewGirlReceiver {
public:
    static constexpr std::uint32_t Cost = 300;

    AbiltyType ability = AbiltyType::ChargeAttack;
    std::shared_ptr<const engine::Image> lockedSprite;
    std::shared_ptr<const engine::Image> unlockedSprite;
    std::string header;
    std::string body;

    // Bound to the button.
    void UnlockAbility();
    void OnNewGirlActive(Alien _alien) override;

private:
    void UpdateLook();
};

}  // namespace game
