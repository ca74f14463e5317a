/*
 * Runs the chip bench: slots are filled from a ring of chip kinds, and the chips in them are
 * scrapped for gold, while a purchase adds a random chip. The selection lives in chipSelected and
 * chipsToScrap, which change together, and indexCurrentlyProcessing names the slot the ring is
 * filling, or -1 when it is closed. After a change to the selection, RefreshEfficiency and
 * RefreshScrapButton must run to bring the rating, pad, hum and scrap button in line with it.
 * Placing a chip leaves the inventory alone; the count drops only through the scrap itself. Button
 * handlers are added once in Awake, while OnEnable resets the bench at each opening.
 */
#include "game/workbench/BWorkbenchUI.h"

#include <algorithm>
#include <limits>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/TransformShakes.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "game/core/DesignValuesWorkbench.h"
#include "game/core/GiftSpawner.h"
#include "game/core/PlayerManager.h"
#include "game/core/SaveLoadManager.h"
#include "game/ui/BGiftOverlay.h"
#include "game/ui/BScreenFade.h"
#include "game/ui/GraphicTweens.h"
#include "game/ui/LocalizedText.h"
#include "game/util/BAudioManager.h"
#include "game/util/Utilities.h"
#include "game/workbench/BUpgradeConfirm.h"
#include "game/workbench/BUpgradeScreenFlasher.h"
#include "game/workbench/WorkbenchManager.h"

namespace game {

namespace {

constexpr float DimmedAlpha = 0.2f;
constexpr float BuyFadeTime = 0.2f;
constexpr float ScrapFadeTime = 0.3f;
// Added to the resting scale, not multiplied with it.
constexpr float PulseGrowth = 0.1f;
constexpr float PulseTime = 0.2f;
// One shake lasts this long; RefreshEfficiency loops it without end until the pad's tweens are
// killed.
constexpr float ShakeCycle = 1.0f;
constexpr int ShakeVibrato = 50;
constexpr float ShakeRandomness = 90.0f;

void FadeGraphics(engine::Button* _button, bool _on, float _time) {
    if (!_button) return;
    // Taps are allowed or refused at once, while the look takes _time to follow.
    _button->interactable = _on;
    for (engine::Graphic* graphic : _button->gameObject().GetComponentsInChildren<engine::Graphic>(true))
        TweenGraphicAlpha(*graphic, _on ? 1.0f : DimmedAlpha, _time);
}

void SetCount(const engine::Ref<engine::UIText>& _label, ChipType _kind) {
    if (engine::UIText* label = _label.Get()) label->text = "x" + std::to_string(PlayerManager::ChipsOwned(_kind));
}

// A new growth replaces one still waiting or running, so a quick open-and-close ends closed.
void GrowTo(engine::GameObject* _object, float _scale, engine::Ease _ease, float _delay) {
    if (!_object) return;
    _object->GetWorld().System<engine::TweenSystem>().Kill(_object);
    engine::TweenScale(_object->transform(), _scale, BWorkbenchUI::RingTime).SetEase(_ease).SetDelay(_delay);
}

}  // namespace

void BWorkbenchUI::Awake() {
    instance = this;
    BBaseOverlay::Awake();
    // The slot number is captured by value, so each handler keeps its own slot after the loop has
    // moved on.
    for (std::size_t slot = 0; slot < Slots; ++slot)
        if (engine::Button* button = chipSelectedButton[slot].Get()) button->onClick.Add([this, slot] { TapSlot(slot); });
    const std::pair<engine::Ref<engine::Button>*, ChipType> choices[] = {
        {&ringPower, ChipType::Power}, {&ringDefense, ChipType::Defense},
        {&ringUtility, ChipType::Utility}, {&ringWildcard, ChipType::Wildcard}};
    for (const auto& [button, kind] : choices)
        if (engine::Button* live = button->Get()) live->onClick.Add([this, kind = kind] { ChooseChip(kind); });
    if (engine::Button* dismiss = dismissRingButton.Get()) dismiss->onClick.Add([this] { CloseRing(); });
    if (engine::Button* buy = buyButton.Get()) buy->onClick.Add([this] { BuyChip(); });
    if (engine::Button* scrap = scrapButton.Get()) scrap->onClick.Add([this] { Scrap(); });
}

void BWorkbenchUI::OnEnable() {
    BBaseOverlay::OnEnable();
    // The back key goes to the workbench behind: it leaves for the title.
    canCallEscape = false;
    RefreshBuyButton();
    RefreshChipCounts();
    // The slots are emptied before the two refreshes below, which read the selection: with nothing
    // selected they settle the pad, stop the hum and dim the scrap button.
    for (std::size_t slot = 0; slot < Slots; ++slot) EmptySlot(slot);
    RefreshEfficiency();
    // Set directly instead of tweened, because the bench may have been closed with the ring open
    // and the scrap button shrunk away.
    if (engine::GameObject* chooser = ring.Get()) chooser->transform().localScale = {0.0f, 0.0f};
    if (engine::Button* scrap = scrapButton.Get()) scrap->transform().localScale = {1.0f, 1.0f};
    RefreshScrapButton();
}

void BWorkbenchUI::OnDestroy() {
    // The hum loops on a game object that StopHum destroys explicitly, so it is ended here rather
    // than left to play on after the bench.
    StopHum();
    if (instance.Get() == this) instance = nullptr;
}

void BWorkbenchUI::onEscape() {}

void BWorkbenchUI::Launch() {
    if (gameObject().ActiveSelf()) return;
    PlayButtonForwardSound();
    const engine::Ref<BWorkbenchUI> self(this);
    BScreenFade::StartFadeToBlack(
        FadeTime, false,
        [self] {
            // The panel is switched in the fade's callback, so the reset in OnEnable happens
            // behind the black.
            if (BWorkbenchUI* bench = self.Get()) bench->gameObject().SetActive(true);
            // Started even if the bench is gone by now, so that the screen does not stay black.
            BScreenFade::StartFadeToClear(FadeTime, false, {}, 1.0f);
        },
        1.0f);
}

void BWorkbenchUI::Close() {
    PlayButtonBackwardSound();
    // The hum stops at once, ahead of the fade. Chips left in the slots stay selected until the
    // next OnEnable empties them, and nothing is lost because they were never taken from the
    // inventory.
    StopHum();
    const engine::Ref<BWorkbenchUI> self(this);
    BScreenFade::StartFadeToBlack(
        FadeTime, false,
        [self] {
            if (BWorkbenchUI* bench = self.Get()) bench->gameObject().SetActive(false);
            BScreenFade::StartFadeToClear(FadeTime, false, {}, 1.0f);
        },
        1.0f);
}

// Has to be called again after gold is spent or gained, since the button keeps its state until
// then.
void BWorkbenchUI::RefreshBuyButton() { FadeGraphics(buyButton.Get(), WorkbenchManager::CanBuyChip(), BuyFadeTime); }

void BWorkbenchUI::RefreshChipCounts() {
    SetCount(powerChipText, ChipType::Power);
    SetCount(defenseChipText, ChipType::Defense);
    SetCount(utilityChipText, ChipType::Utility);
    SetCount(wildcardChipText, ChipType::Wildcard);
    if (engine::UIText* gold = gearText.Get()) gold->text = std::to_string(PlayerManager::GoldCount());
}

void BWorkbenchUI::RefreshScrapButton() {
    // One held chip is enough to light the button; the slots need not be full.
    FadeGraphics(scrapButton.Get(), std::ranges::any_of(chipSelected, [](bool _held) { return _held; }), ScrapFadeTime);
}

// Kinds in slot order with empty slots left out: Power, nothing, Utility gives {Power, Utility}.
// The result is a copy, so it stays valid when the slots are emptied.
std::vector<ChipType> BWorkbenchUI::SelectedChips() const {
    std::vector<ChipType> selected;
    for (std::size_t slot = 0; slot < Slots; ++slot)
        if (chipSelected[slot]) selected.push_back(chipsToScrap[slot]);
    return selected;
}

void BWorkbenchUI::RefreshEfficiency() {
    const std::vector<ChipType> selected = SelectedChips();
    engine::GameObject* pad = landing.Get();
    if (selected.empty()) {
        for (const engine::Ref<LocalizedText>& rating : ratings)
            if (LocalizedText* text = rating.Get()) text->SetTerm(defaultEfficiency);
        if (pad) {
            // Killed before the move starts: the endless shakes would otherwise keep pushing the
            // pad, and a later kill could end the move as well.
            GetWorld().System<engine::TweenSystem>().Kill(pad);
            engine::TweenLocalMove(pad->transform(), {0.0f, 0.0f}, PadReturnTime);
        }
        shaking = false;
        StopHum();
        return;
    }
    const ScrapEfficiency efficiency = WorkbenchManager::GetEfficiency(selected);
    const auto named = std::ranges::find_if(efficiencies, [efficiency](const SOEfficiency& _e) { return _e.Type == efficiency; });
    // If no entry in efficiencies has this type, the texts keep the term they had.
    for (const engine::Ref<LocalizedText>& rating : ratings)
        if (LocalizedText* text = rating.Get(); text && named != efficiencies.end()) text->SetTerm(named->Name);
    // Indexes ShakeStrength, so it must stay within 0 to 4. Level 2, for example, shakes with
    // strength 5 and hums at pitch 0.8 + 2 * 0.2 = 1.2.
    const auto level = static_cast<std::size_t>(Utilities::GetIndex(efficiency));
    if (pad) {
        // The shakes add up: each new selection shakes on top of the last until the pad is emptied.
        const float strength = ShakeStrength[level];
        engine::ShakePosition(pad->transform(), ShakeCycle, {strength, strength}, ShakeVibrato, ShakeRandomness, false)
            .SetLoops(-1);
        shaking = true;
    }
    const float pitch = humStartingPitch + humPitchIncrement * static_cast<float>(level);
    // A hum already playing is only repitched, so adding or removing a chip does not restart the
    // loop or lay a second one over it.
    if (engine::AudioSource* hum = humLoopSource.Get()) {
        hum->pitch = pitch;
    } else if (BAudioManager* audio = BAudioManager::Instance()) {
        humLoopSource = audio->CreateAndPlayAudio(humLoop, true, HumVolume, pitch);
    }
}

void BWorkbenchUI::StopHum() {
    if (engine::AudioSource* hum = humLoopSource.Get()) hum->GetWorld().Destroy(&hum->gameObject());
    humLoopSource = nullptr;
}

void BWorkbenchUI::EmptySlot(std::size_t _slot) {
    chipSelected[_slot] = false;
    // None matters as much as the flag above: RingOffers counts this array, so a kind left here
    // would still count as placed.
    chipsToScrap[_slot] = ChipType::None;
    indexCurrentlyProcessing = -1;
    if (engine::UIImage* image = slotImages[_slot].Get()) {
        const engine::Ref<engine::UIImage> shown(image);
        // The sprite is dropped only after the fade, so the picture stays visible while it goes.
        // ChooseChip kills this tween when the slot is refilled sooner.
        TweenGraphicAlpha(*image, 0.0f, SlotFadeTime).OnComplete([shown] {
            if (engine::UIImage* live = shown.Get()) live->sprite = nullptr;
        });
    }
}

void BWorkbenchUI::TapSlot(std::size_t _slot) {
    if (_slot >= Slots) return;
    // A tap on a filled slot takes its chip back; a tap on an empty one opens the ring. The ring
    // is therefore never opened for a slot that holds a chip.
    if (chipSelected[_slot]) {
        EmptySlot(_slot);
        RefreshEfficiency();
    } else {
        OpenRing(_slot);
    }
    RefreshScrapButton();
}

bool BWorkbenchUI::RingOffers(ChipType _kind) const {
    // With two Power chips owned and one placed, 2 - 1 = 1 and Power is still offered; once both
    // are placed the difference is 0 and it is not.
    const auto placed = std::count(chipsToScrap.begin(), chipsToScrap.end(), _kind);
    return PlayerManager::ChipsOwned(_kind) - placed > 0;
}

void BWorkbenchUI::OpenRing(std::size_t _slot) {
    indexCurrentlyProcessing = static_cast<int>(_slot);
    if (engine::Button* button = chipSelectedButton[_slot].Get()) button->interactable = false;
    for (const ChipType kind : {ChipType::Power, ChipType::Defense, ChipType::Utility, ChipType::Wildcard})
        if (engine::Button* choice = RingButtonOf(kind)) choice->interactable = RingOffers(kind);
    // The scrap button shrinks away while a chip is being chosen; CloseRing brings it back.
    if (engine::Button* scrap = scrapButton.Get()) GrowTo(&scrap->gameObject(), 0.0f, engine::Ease::InBack, 0.0f);
    if (engine::Button* dismiss = dismissRingButton.Get()) dismiss->gameObject().SetActive(true);
    engine::GameObject* chooser = ring.Get();
    if (!chooser) return;
    // Over the slot, wherever the ring and the slots hang.
    const engine::Button* slot = chipSelectedButton[_slot].Get();
    engine::RectTransform* ringRect = chooser->GetComponent<engine::RectTransform>();
    const engine::RectTransform* slotRect = slot ? slot->gameObject().GetComponent<engine::RectTransform>() : nullptr;
    // The gap between the two centres is measured in canvas space and added to the ring's
    // position: centres at (100, 50) and (160, 20) move the ring by (60, -30).
    if (ringRect && slotRect)
        ringRect->anchoredPosition += slotRect->GetCanvasRect().Center() - ringRect->GetCanvasRect().Center();
    // Delayed by RingTime, so the ring starts to grow when the scrap button has finished
    // shrinking. CloseRing uses the same delay the other way round.
    GrowTo(chooser, 1.0f, engine::Ease::OutBack, RingTime);
}

bool BWorkbenchUI::RingOpen() const { return indexCurrentlyProcessing != -1; }

void BWorkbenchUI::ChooseChip(ChipType _kind) {
    // The ring's buttons can still be tapped while it shrinks; the index is -1 by then, so such a
    // tap places nothing. The stock is checked again here as well, not just when the ring opens.
    if (indexCurrentlyProcessing < 0 || !RingOffers(_kind)) return;
    const auto slot = static_cast<std::size_t>(indexCurrentlyProcessing);
    chipSelected[slot] = true;
    chipsToScrap[slot] = _kind;
    if (engine::UIImage* image = slotImages[slot].Get()) {
        // An emptying still fading out would take the new chip's picture away.
        GetWorld().System<engine::TweenSystem>().Kill(image);
        // The slot borrows the sprite of the chip display; without a display image it keeps the
        // sprite it had.
        if (const engine::UIImage* display = DisplayOf(_kind)) image->sprite = display->sprite;
        TweenGraphicAlpha(*image, 1.0f, SlotFadeTime);
    }
    if (engine::Button* button = chipSelectedButton[slot].Get()) button->interactable = true;
    indexCurrentlyProcessing = -1;
    // Runs after the slot is filled, so the new chip counts. The scrap button is refreshed by
    // CloseRing.
    RefreshEfficiency();
    CloseRing();
}

void BWorkbenchUI::CloseRing() {
    // Cleared at the start, so RingOpen is already false while the ring is still shrinking.
    indexCurrentlyProcessing = -1;
    // The buttons of all slots are enabled again, so closing does not depend on which slot was
    // being filled, even when the ring is dismissed without a choice.
    for (const engine::Ref<engine::Button>& slot : chipSelectedButton)
        if (engine::Button* button = slot.Get()) button->interactable = true;
    if (engine::Button* dismiss = dismissRingButton.Get()) dismiss->gameObject().SetActive(false);
    GrowTo(ring.Get(), 0.0f, engine::Ease::InBack, 0.0f);
    RefreshScrapButton();
    if (engine::Button* scrap = scrapButton.Get()) GrowTo(&scrap->gameObject(), 1.0f, engine::Ease::OutBack, RingTime);
}

void BWorkbenchUI::PulseGear() {
    for (engine::Transform* part : {gearImage ? &gearImage->transform() : nullptr, gearText ? &gearText->transform() : nullptr}) {
        if (!part) continue;
        // The scale at the start is remembered and restored: a part at 1.0 grows to 1.1 and
        // returns to 1.0, 0.2 s each way.
        const engine::Vec2 rest = part->localScale;
        engine::TweenScale(*part, {rest.x + PulseGrowth, rest.y + PulseGrowth}, PulseTime)
            .SetEase(engine::Ease::OutSine)
            .OnComplete([part, rest] { engine::TweenScale(*part, rest, PulseTime).SetEase(engine::Ease::OutSine); });
    }
}

// Null for None or an unwired image, so callers have to check the result; RingButtonOf follows the
// same rule.
engine::UIImage* BWorkbenchUI::DisplayOf(ChipType _kind) const {
    switch (_kind) {
        case ChipType::Power: return powerChipImage.Get();
        case ChipType::Defense: return defenseChipImage.Get();
        case ChipType::Utility: return utilityChipImage.Get();
        case ChipType::Wildcard: return wildcardChipImage.Get();
        case ChipType::None: break;
    }
    return nullptr;
}

engine::Button* BWorkbenchUI::RingButtonOf(ChipType _kind) const {
    switch (_kind) {
        case ChipType::Power: return ringPower.Get();
        case ChipType::Defense: return ringDefense.Get();
        case ChipType::Utility: return ringUtility.Get();
        case ChipType::Wildcard: return ringWildcard.Get();
        case ChipType::None: break;
    }
    return nullptr;
}

void BWorkbenchUI::BuyChip() {
    // Checked here too, because the button's look is only as fresh as its last refresh.
    if (!WorkbenchManager::CanBuyChip() || BGiftOverlay::IsGiftOverlayOpen) return;
    PlayButtonForwardSound();
    // The purchase dialog takes the gold, records the drawn chip and saves, at once; the chest only
    // shows the chip afterwards.
    const engine::Ref<BWorkbenchUI> self(this);
    BUpgradeConfirm::InitBuyOrEquipCanvas(buyHeader, buyDescription, nullptr, CurrencyType::Gold, PurchaseType::ModPurchase,
                                          DesignValues::WorkbenchValues::ChipCost, [self] {
                                              if (BWorkbenchUI* bench = self.Get()) bench->GiveBoughtChip();
                                          });
}

void BWorkbenchUI::GiveBoughtChip() {
    const ChipType kind = WorkbenchManager::GetRandomChip();
    std::int32_t& owned = PlayerManager::ChipInventory()[kind];
    // At the largest value the count stays put, since a signed overflow would be undefined
    // behaviour. owned refers into the inventory, so the refreshes below already see the new chip.
    if (owned < std::numeric_limits<std::int32_t>::max()) ++owned;
    RefreshBuyButton();
    RefreshChipCounts();
    PulseGear();
    const engine::Ref<BWorkbenchUI> self(this);
    if (BGiftOverlay* gift = BGiftOverlay::SpawnPaidGift(GiftSpawner::GetItemForWorkbenchBuy(), kind))
        gift->OnClose = [self] {
            if (BWorkbenchUI* bench = self.Get()) bench->RefreshChipCounts();
        };
}

void BWorkbenchUI::Scrap() {
    const std::vector<ChipType> selected = SelectedChips();
    if (selected.empty() || BGiftOverlay::IsGiftOverlayOpen) return;
    // FlashInterval is below the flasher's rate limit, so the 0.3 s hold a single flash: about
    // 0.167 s white, then clear for the rest.
    if (BUpgradeScreenFlasher* flasher = BUpgradeScreenFlasher::Instance()) flasher->FlashWhite(FlashTime, FlashInterval);
    if (BAudioManager* audio = BAudioManager::Instance()) audio->CreateAndPlayAudio(scrapSound, false, 1.0f);
    // Uses the copy taken above and comes before the slots are emptied; they are emptied whether
    // or not the scrap succeeds.
    const std::optional<ScrapEfficiency> efficiency = WorkbenchManager::ScrapChips(selected);
    for (std::size_t slot = 0; slot < Slots; ++slot) EmptySlot(slot);
    RefreshScrapButton();
    RefreshEfficiency();
    // No efficiency means no payout: nothing is added or saved here, and the counts are read again
    // from the inventory.
    if (!efficiency) {
        RefreshChipCounts();
        return;
    }
    const GiftSpawner::GiftItem payout = GiftSpawner::GetItemForWorkbenchScrap(*efficiency);
    // The payout is drawn once, added and saved before the overlay appears, and the same item is
    // handed to the overlay, so the amount shown is the amount paid. Closing the overlay only
    // refreshes the counts.
    PlayerManager::IncrementGear(BGiftOverlay::GoldOf(payout));
    SaveLoadManager::Save();
    const engine::Ref<BWorkbenchUI> self(this);
    if (BGiftOverlay* gift = BGiftOverlay::SpawnPaidGift(payout))
        gift->OnClose = [self] {
            if (BWorkbenchUI* bench = self.Get()) bench->RefreshChipCounts();
        };
    RefreshChipCounts();
    // The added gold may make a chip affordable again.
    RefreshBuyButton();
}

}  // namespace game
