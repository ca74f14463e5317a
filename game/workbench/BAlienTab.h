#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/core/DataAssets.h"
#include "game/ui/BBaseUI.h"
#include "game/workbench/WorkbenchBroadcast.h"

namespace engine {
class Button;
class CanvasGroup;
}  // namespace engine

namespace game {

class LocalizedText;

// The Aliens tab's two panels: the stat panel for an unlocked heroine and, for a locked one, the
// panel that offers her for 1000 gold. Buying her makes her the active heroine and brings her
// stat panel up.
class BAlienTab : public BBaseUI, public NewGirlReceiver {
public:
    static constexpr float FadeTime = 0.1f;

    engine::Ref<engine::CanvasGroup> statGroup;
    engine::Ref<engine::CanvasGroup> purchaseGroup;
    engine::Ref<LocalizedText> purchaseBody;
    engine::Ref<engine::Button> purchaseButton;
    // The purchase panel's line that names the heroine (its ALIEN parameter).
    engine::Ref<LocalizedText> localizationParamsManager;
    std::vector<SOAlien> aliens;
    std::string unlock;
    std::string unlockConfirm;

    void OnNewGirlActive(Alien _alien) override;
    // The heroine the purchase panel offers now (None while the stat panel shows).
    Alien Offered() const { return offered; }

private:
    void Purchase(Alien _alien);
    const SOAlien* DescriptorOf(Alien _alien) const;

    Alien offered = Alien::None;
};

}  // namespace game
