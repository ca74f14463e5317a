#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/tween/TweenHandle.h"
#include "game/core/DataAssets.h"
#include "game/core/GiftSpawner.h"
#include "game/ui/BBaseOverlay.h"

namespace engine {
class Button;
class Image;
class SkeletalAnimation;
class UIImage;
class UIText;
}  // namespace engine

namespace game {

class LocalizedText;

// The overlay that hands every gift over: a chest drops in, a tap opens it, the reward (gold, or
// one chip of a random kind) is granted and shown, and continue closes the overlay. Made from its
// template when a gift is given and destroyed once closed. The reward is paid exactly once: when
// the reward groups start to grow, 1.2 s after the tap, or, if the overlay goes before that (an
// early continue, the scene ending), at the latest when it is destroyed. Each payment saves.
class BGiftOverlay : public BBaseOverlay {
public:
    using Sprite = std::shared_ptr<const engine::Image>;
    struct NamedSprite {
        std::string name;
        Sprite sprite;
    };

    static constexpr std::string_view TemplatePath = "Prefabs/UI/GiftOverlay";
    // Clips of the chest rig: the drop onto the floor, closed and open idles, the opening.
    static constexpr std::string_view DropClip = "Drop";
    static constexpr std::string_view ClosedIdleClip = "ClosedIdle";
    static constexpr std::string_view ClickClip = "Click";
    static constexpr std::string_view OpenIdleClip = "OpenIdle";
    // Seconds of real time: the wait before the chest drops, and from the tap to the reward.
    static constexpr float DropDelay = 0.5f;
    static constexpr float RewardDelay = 1.2f;
    static constexpr float PulseScale = 1.05f;
    static constexpr float PulseTime = 0.7f;
    static constexpr float OddsAlpha = 0.65f;
    static constexpr float OddsFadeTime = 0.25f;
    // The HUD comes back this long after the overlay has faded out.
    static constexpr float HudBackDelay = 0.3f;

    // From the creation to the destruction of a gift overlay: no time runs down and no room moves.
    static inline bool IsGiftOverlayOpen = false;

    // Wired by the template before the overlay wakes up.
    engine::Ref<engine::SkeletalAnimation> chestSpineAnim;
    engine::Ref<engine::Button> openChestButton;
    engine::Ref<engine::GameObject> goldRewardGroup;
    engine::Ref<engine::UIText> goldAmountText;
    engine::Ref<engine::GameObject> itemRewardGroup;
    engine::Ref<LocalizedText> itemDisplayName;
    engine::Ref<LocalizedText> itemDescription;
    engine::Ref<engine::UIImage> itemImage;
    engine::Ref<engine::GameObject> purchasePfx;
    engine::Ref<engine::Button> continueButton;
    // Kept hidden: gifts are never equipped from here.
    engine::Ref<engine::GameObject> equipButton;
    // One sprite per chip kind, named after the kind ("Power", "Defense", "Utility", "Wildcard").
    std::vector<NamedSprite> chipSprites;
    std::vector<SOChip> chipCaptions;
    std::vector<SOChip> chipDescriptions;
    std::vector<SOGift> giftCaptions;
    Clip giftDropSound;
    Clip giftOpenSound;
    engine::Ref<engine::GameObject> giftOddsContainer;
    engine::Ref<engine::UIImage> giftOddsBackground;

    // Runs once the overlay has closed (after continue), if set.
    std::function<void()> OnClose;

    // Opens an overlay for _item (hiding the gameplay HUD while it is up). Null, with a log line,
    // when the template gives none.
    static BGiftOverlay* SpawnGift(GiftSpawner::GiftItem _item);
    // Opens an overlay that only shows a reward the caller has already put into the record and
    // saved together with what it cost (the chip bench), so no reward can be lost between the
    // payment and the chest. _chip is the kind of a Chip item. Pays and saves nothing itself.
    static BGiftOverlay* SpawnPaidGift(GiftSpawner::GiftItem _item, ChipType _chip = ChipType::None);
    // The gold a coin item pays; 0 for a chip.
    static std::uint32_t GoldOf(GiftSpawner::GiftItem _item);

    // Bound to the chest: ignored until it has dropped in, and after the first tap.
    void OnGiftOpened();
    // Bound to the continue button; the first call of the overlay closes it.
    void OnContinue();
    void OpenGiftOdds();
    void CloseGiftOdds();

    GiftSpawner::GiftItem ItemToYield() const { return itemToYield; }
    bool AnimatedIn() const { return animatedIn; }
    bool HasGranted() const { return granted; }
    // The chest can still be tapped open.
    bool ChestClosed() const;
    bool OddsShown() const;

    void onEscape() override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine DropIn();
    // After RewardDelay the reward groups grow and the payment goes with the start of their growth.
    engine::Routine RevealReward();
    void Grant();
    void GrantChip();
    void ShowChip(ChipType _kind);
    void PulseReward();
    void Close();
    void ApplyCaption();
    const Sprite* ChipSprite(ChipType _kind) const;

    GiftSpawner::GiftItem itemToYield = GiftSpawner::GiftItem::Coin50;
    bool animatedIn = false;
    bool granted = false;
    // Set by SpawnPaidGift: the reward is in the record already.
    bool paidByCaller = false;
    ChipType paidChip = ChipType::None;
};

}  // namespace game
