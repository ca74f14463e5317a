#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "game/ui/BBaseOverlay.h"

namespace engine {
class Button;
class SkeletalAnimation;
class UIText;
}  // namespace engine

namespace game {

class LocalizedText;

// The prize machine of the results screen: a gift (always a chip) for 200 gold, bought after a
// small confirmation. Made from its template and destroyed when it closes: by its leave button or
// the back key, or by itself once the gift it sold has been opened. Without the gold the
// confirmation does not open; the machine says so and stays usable.
class BWinAPrizeOverlay : public BBaseOverlay {
public:
    static constexpr std::string_view TemplatePath = "Prefabs/UI/WinAPrizeOverlay";
    static constexpr std::uint32_t Price = 200;
    // The machine's clip that delivers the gift.
    static constexpr std::string_view DeliverClip = "GiftStation_Event";
    static constexpr float ButtonOutTime = 0.5f;
    static constexpr float LeaveButtonOutDelay = 0.25f;
    static constexpr float FadeTime = 0.3f;
    // How long the "not enough gold" line stays up.
    static constexpr float RefusalTime = 2.0f;

    // Wired by the template before the overlay wakes up.
    engine::Ref<engine::SkeletalAnimation> spineAnim;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Button> leaveButton;
    Clip purchaseSound;
    Clip stationOpenSound;
    std::vector<engine::Ref<engine::UIText>> priceTexts;
    // The line shown when a purchase is refused for want of gold (term "PrizeMachine/NotEnoughGold").
    engine::Ref<LocalizedText> refusalText;

    // Opens a prize machine; null (with a log line) when the template gives none.
    static BWinAPrizeOverlay* SpawnWinAPrize();
    // A prize machine is in the scene.
    static bool IsOpen();

    // Bound to the purchase button.
    void PurchaseButton();
    // Bound to the leave button; the back key does the same.
    void ClosePrizeMachine();

    void onEscape() override;

protected:
    void Start() override;

private:
    void Purchase();
    void RefuseForGold();
    // Fades to black, removes the machine and fades back, whoever asked.
    void Close();
};

}  // namespace game
