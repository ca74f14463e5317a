#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/core/DataAssets.h"
#include "game/core/GameEnums.h"
#include "game/ui/BBaseOverlay.h"

namespace engine {
class AudioSource;
class Button;
class GameObject;
class UIImage;
class UIText;
}  // namespace engine

namespace game {

class LocalizedText;

// The chip bench: a full-screen panel of the workbench where the player buys a random chip for
// gold, or puts one to three owned chips on the pad and scraps them for gold. The more alike the
// chips, the better the efficiency: the pad shakes harder and the hum rises with it.
//
// Every reward is paid in the same save as what it cost: a bought chip is drawn and put into the
// inventory when the gold is taken, a scrap's gold is added when its chips are taken; the gift
// overlay only shows what was paid. The bench never takes the back key itself.
class BWorkbenchUI : public BBaseOverlay {
public:
    static constexpr std::size_t Slots = 3;
    static constexpr float humStartingPitch = 0.8f;
    static constexpr float humPitchIncrement = 0.2f;
    static constexpr float HumVolume = 0.4f;
    static constexpr float FadeTime = 0.15f;
    static constexpr float SlotFadeTime = 0.3f;
    static constexpr float RingTime = 0.3f;
    static constexpr float PadReturnTime = 0.1f;
    // A scrap flashes the screen white for 0.3 s, 0.07 s on and 0.07 s off.
    static constexpr float FlashTime = 0.3f;
    static constexpr float FlashInterval = 0.07f;
    // Strength of the pad's shake by efficiency, Fair to Amazing.
    static constexpr std::array<float, 5> ShakeStrength{1.0f, 2.5f, 5.0f, 10.0f, 15.0f};

    // The bench of the scene, if one is placed.
    static BWorkbenchUI* Instance() { return instance.Get(); }

    // Wired by the scene before the bench wakes up.
    engine::Ref<engine::UIImage> gearImage;
    engine::Ref<engine::UIText> gearText;
    engine::Ref<engine::UIImage> powerChipImage;
    engine::Ref<engine::UIImage> defenseChipImage;
    engine::Ref<engine::UIImage> utilityChipImage;
    engine::Ref<engine::UIImage> wildcardChipImage;
    engine::Ref<engine::UIText> powerChipText;
    engine::Ref<engine::UIText> defenseChipText;
    engine::Ref<engine::UIText> utilityChipText;
    engine::Ref<engine::UIText> wildcardChipText;
    engine::Ref<engine::Button> buyButton;
    std::string buyHeader;
    std::string buyDescription;
    std::array<engine::Ref<engine::Button>, Slots> chipSelectedButton;
    // The chip picture on each slot button.
    std::array<engine::Ref<engine::UIImage>, Slots> slotImages;
    engine::Ref<engine::Button> scrapButton;
    Clip scrapSound;
    engine::Ref<engine::GameObject> ring;
    engine::Ref<engine::Button> ringPower;
    engine::Ref<engine::Button> ringDefense;
    engine::Ref<engine::Button> ringUtility;
    engine::Ref<engine::Button> ringWildcard;
    engine::Ref<engine::Button> dismissRingButton;
    std::vector<engine::Ref<LocalizedText>> ratings;
    std::vector<SOEfficiency> efficiencies;
    std::string defaultEfficiency;
    engine::Ref<engine::GameObject> landing;
    Clip humLoop;

    // Bound to buttons.
    void Launch();
    void Close();
    void BuyChip();
    void Scrap();
    // Wired in code: the slot buttons, the ring's chip buttons and its dismiss button.
    void TapSlot(std::size_t _slot);
    void ChooseChip(ChipType _kind);
    void CloseRing();

    ChipType ChipInSlot(std::size_t _slot) const { return chipsToScrap[_slot]; }
    std::vector<ChipType> SelectedChips() const;
    int SlotBeingFilled() const { return indexCurrentlyProcessing; }
    bool RingOpen() const;
    // Whether the ring offers the kind now (owned chips not already placed).
    bool RingOffers(ChipType _kind) const;
    const engine::AudioSource* Hum() const { return humLoopSource.Get(); }

    void onEscape() override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    // The bought chip: drawn and put into the inventory inside the purchase, then shown in the chest.
    void GiveBoughtChip();
    void RefreshBuyButton();
    void RefreshChipCounts();
    void RefreshScrapButton();
    void RefreshEfficiency();
    void EmptySlot(std::size_t _slot);
    void OpenRing(std::size_t _slot);
    void StopHum();
    void PulseGear();
    // The chip display image of a kind (its sprite goes onto a filled slot).
    engine::UIImage* DisplayOf(ChipType _kind) const;
    engine::Button* RingButtonOf(ChipType _kind) const;

    static inline engine::Ref<BWorkbenchUI> instance;

    std::array<ChipType, Slots> chipsToScrap{ChipType::None, ChipType::None, ChipType::None};
    std::array<bool, Slots> chipSelected{false, false, false};
    int indexCurrentlyProcessing = -1;
    engine::Ref<engine::AudioSource> humLoopSource;
    bool shaking = false;
};

}  // namespace game
