/*
 * Runs one gift from spawning to closing. The spawn functions build the overlay from its template
 * and store what it yields; after that the chest drops in, a tap starts a timed reveal, and
 * continue shrinks the parts, fades the background and destroys the object. Grant can be reached
 * from the reveal, from continue and from destruction, and the granted flag lets only the first of
 * them pay. Continue and the odds panel share allowedToClick, so an open panel blocks continue.
 * Tween and animation callbacks hold a Ref and look the overlay up again before using it.
 */
#include "game/ui/BGiftOverlay.h"

#include <algorithm>
#include <string>

#include "engine/anim/SkeletalAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/scene/Templates.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "game/battle/BPlayerInput.h"
#include "game/core/DesignValuesWorkbench.h"
#include "game/core/PlayerManager.h"
#include "game/core/SaveLoadManager.h"
#include "game/ui/BResultsOverlay.h"
#include "game/ui/GraphicTweens.h"
#include "game/ui/LocalizedText.h"
#include "game/util/BAudioManager.h"
#include "game/workbench/WorkbenchManager.h"

namespace game {

namespace {

using Item = GiftSpawner::GiftItem;

void SetScale(const engine::Ref<engine::GameObject>& _object, float _scale) {
    if (engine::GameObject* object = _object.Get()) object->transform().localScale = {_scale, _scale};
}

// Also shrinks, with a target of 0. The tween is unscaled, so it does not depend on game time, and
// it lasts the common tweenTime, so parts started together finish together.
engine::TweenHandle Grow(engine::GameObject& _object, float _to, engine::Ease _ease) {
    return engine::TweenScale(_object.transform(), _to, BBaseOverlay::tweenTime).SetEase(_ease).SetUnscaled();
}

void PlayOnce(const BBaseUI::Clip& _clip) {
    if (BAudioManager* audio = BAudioManager::Instance()) audio->CreateAndPlayAudio(_clip, false, 1.0f);
}

}  // namespace

// The HUD is switched off before the template is built, so the failure path has to switch it on
// again itself; otherwise Close does that. The item is stored only after Instantiate returns: code
// that runs inside it still sees the default Coin50.
BGiftOverlay* BGiftOverlay::SpawnGift(GiftSpawner::GiftItem _item) {
    if (BPlayerInput* input = BPlayerInput::Instance()) input->DisableHUDForGiftOverlay(true, 0.0f);
    engine::GameObject* root = engine::Templates::Instantiate(TemplatePath);
    BGiftOverlay* overlay = root ? root->GetComponentInChildren<BGiftOverlay>(true) : nullptr;
    if (!overlay) {
        engine::Log::Error("the template '{}' gives no gift overlay: gift {} was not handed over", TemplatePath,
                           static_cast<int>(_item));
        if (root) engine::World::Current().Destroy(root);
        if (BPlayerInput* input = BPlayerInput::Instance()) input->DisableHUDForGiftOverlay(false, 0.0f);
        return nullptr;
    }
    overlay->itemToYield = _item;
    overlay->ApplyCaption();
    return overlay;
}

// Marking the overlay after SpawnGift is early enough, because Grant first runs after the reveal
// delay, on continue or on destruction.
BGiftOverlay* BGiftOverlay::SpawnPaidGift(GiftSpawner::GiftItem _item, ChipType _chip) {
    BGiftOverlay* overlay = SpawnGift(_item);
    if (overlay) {
        overlay->paidByCaller = true;
        overlay->paidChip = _chip;
    }
    return overlay;
}

// Coin200 gives 200, the CoinWB items take their amount from the workbench values, and Chip leaves
// the switch to give 0.
std::uint32_t BGiftOverlay::GoldOf(GiftSpawner::GiftItem _item) {
    using Workbench = DesignValues::WorkbenchValues;
    switch (_item) {
        case Item::Coin50: return 50;
        case Item::Coin100: return 100;
        case Item::Coin200: return 200;
        case Item::CoinWBFair: return Workbench::FairYield;
        case Item::CoinWBGood: return Workbench::GoodYield;
        case Item::CoinWBGreat: return Workbench::GreatYield;
        case Item::CoinWBExcellent: return Workbench::ExcellentYield;
        case Item::CoinWBAmazing: return Workbench::AmazingYield;
        case Item::Chip: break;
    }
    return 0;
}

// Needs exactly one caption for the item: with none or with duplicates it logs and leaves the name
// unchanged. For a chip the text is provisional, since ShowChip later writes the chip's own name
// into the same field.
void BGiftOverlay::ApplyCaption() {
    const auto matches = [this](const SOGift& _gift) { return _gift.Type == itemToYield; };
    const auto count = std::ranges::count_if(giftCaptions, matches);
    if (count != 1) {
        engine::Log::Error("gift {} has {} captions instead of one", static_cast<int>(itemToYield), count);
        return;
    }
    if (LocalizedText* name = itemDisplayName.Get()) name->SetTerm(std::ranges::find_if(giftCaptions, matches)->Name);
}

void BGiftOverlay::Awake() {
    IsGiftOverlayOpen = true;
    BBaseOverlay::Awake();
}

void BGiftOverlay::Start() { StartRoutine(DropIn()); }

void BGiftOverlay::OnDestroy() {
    // A gift the player was given is never lost, even when the scene ends before it was shown.
    Grant();
    IsGiftOverlayOpen = false;
}

// Parts that appear later are scaled to zero first so that they can grow in. Nothing grows
// equipButton again, so it stays at zero.
engine::Routine BGiftOverlay::DropIn() {
    SetScale(goldRewardGroup, 0.0f);
    SetScale(itemRewardGroup, 0.0f);
    if (engine::Button* next = continueButton.Get()) next->transform().localScale = {0.0f, 0.0f};
    SetScale(equipButton, 0.0f);
    co_await engine::WaitRealtime(DropDelay);
    PlayOnce(giftDropSound);
    if (engine::SkeletalAnimation* chest = chestSpineAnim.Get()) {
        chest->gameObject().SetActive(true);
        chest->SetAnimation(0, DropClip, false);
        chest->AddAnimation(0, ClosedIdleClip, true, 0.0f);
    }
    // Set as the drop clip starts, not when it ends, so a tap on a falling chest already opens it.
    // It is set without a chest animation too, or the gift could not be opened.
    animatedIn = true;
}

// The button's interactable flag doubles as the chest's state. An unwired button counts as an open
// chest, so OnGiftOpened returns before it would dereference the button.
bool BGiftOverlay::ChestClosed() const {
    const engine::Button* chest = openChestButton.Get();
    return chest && chest->interactable;
}

bool BGiftOverlay::OddsShown() const {
    const engine::GameObject* odds = giftOddsContainer.Get();
    return odds && odds->ActiveSelf();
}

// One tap starts two independent chains: the click clip, whose end brings up the continue button,
// and RevealReward, which pays after its own delay.
void BGiftOverlay::OnGiftOpened() {
    if (!animatedIn || !ChestClosed()) return;
    openChestButton->interactable = false;
    PlayOnce(giftOpenSound);
    if (engine::SkeletalAnimation* chest = chestSpineAnim.Get()) {
        const std::shared_ptr<engine::TrackEntry> click = chest->SetAnimation(0, ClickClip, false);
        chest->AddAnimation(0, OpenIdleClip, true, 0.0f);
        const engine::Ref<BGiftOverlay> self(this);
        const auto showContinue = [self] {
            BGiftOverlay* overlay = self.Get();
            engine::Button* next = overlay ? overlay->continueButton.Get() : nullptr;
            if (!next) return;
            next->gameObject().SetActive(true);
            Grow(next->gameObject(), 1.0f, engine::Ease::OutBack);
        };
        // Without a track entry no completion would arrive to show the button, so it is shown at
        // once.
        if (click) click->Complete.Add([showContinue](engine::TrackEntry&) { showContinue(); });
        else showContinue();
    }
    StartRoutine(RevealReward());
}

// Both groups are grown whichever reward is due; Grant then activates the one that matches the
// item.
engine::Routine BGiftOverlay::RevealReward() {
    co_await engine::WaitRealtime(RewardDelay);
    if (engine::GameObject* gold = goldRewardGroup.Get()) Grow(*gold, 1.0f, engine::Ease::OutBack);
    if (engine::GameObject* item = itemRewardGroup.Get()) {
        const engine::Ref<BGiftOverlay> self(this);
        // The pulse waits for the growth to end, since both drive the gold group's scale. The gold
        // growth began just before with the same duration, so this one's end serves for both.
        Grow(*item, 1.0f, engine::Ease::OutBack).OnComplete([self] {
            if (BGiftOverlay* overlay = self.Get()) overlay->PulseReward();
        });
    }
    Grant();
    if (engine::GameObject* effect = purchasePfx.Get()) effect->SetActive(true);
}

// Swings up to 1.05 and back in 0.7 s each way, a beat of 1.4 s, and loops until OnContinue kills
// it.
void BGiftOverlay::PulseReward() {
    const auto pulse = [](engine::Transform& _transform) {
        engine::TweenScale(_transform, PulseScale, PulseTime)
            .SetEase(engine::Ease::InOutQuad)
            .SetLoops(-1, engine::LoopType::Yoyo)
            .SetUnscaled();
    };
    if (engine::GameObject* gold = goldRewardGroup.Get()) pulse(gold->transform());
    if (engine::UIImage* image = itemImage.Get()) pulse(image->transform());
}

// The flag is set before anything is paid, so a second call changes nothing. An unpaid Coin100
// adds 100, shows 100 and saves; with paidByCaller it only shows 100. The save comes last so that
// it includes the reward.
void BGiftOverlay::Grant() {
    if (granted) return;
    granted = true;
    if (itemToYield == Item::Chip) {
        GrantChip();
    } else {
        const std::uint32_t gold = GoldOf(itemToYield);
        if (!paidByCaller) PlayerManager::IncrementGear(gold);
        if (engine::UIText* amount = goldAmountText.Get()) amount->text = std::to_string(gold);
        if (engine::GameObject* group = goldRewardGroup.Get()) group->SetActive(true);
    }
    if (!paidByCaller) SaveLoadManager::Save();
}

// A paid chip is shown as given, because a fresh random draw could differ from the one already in
// the record.
void BGiftOverlay::GrantChip() {
    if (paidByCaller) {
        ShowChip(paidChip);
        return;
    }
    const ChipType kind = WorkbenchManager::GetRandomChip();
    ++PlayerManager::ChipInventory()[kind];
    ShowChip(kind);
}

// Name, description and sprite are applied separately: a missing one is logged and its widget left
// alone, while the group still appears.
void BGiftOverlay::ShowChip(ChipType _kind) {
    const ChipType kind = _kind;
    const auto captionOf = [kind](const std::vector<SOChip>& _captions) -> const SOChip* {
        const auto found = std::ranges::find_if(_captions, [kind](const SOChip& _chip) { return _chip.Type == kind; });
        return found == _captions.end() ? nullptr : &*found;
    };
    const SOChip* caption = captionOf(chipCaptions);
    const SOChip* description = captionOf(chipDescriptions);
    const Sprite* sprite = ChipSprite(kind);
    if (!caption || !description || !sprite)
        engine::Log::Error("chip {} lacks its caption, description or sprite", ChipTypeNames[static_cast<std::size_t>(kind)]);
    if (LocalizedText* name = itemDisplayName.Get(); name && caption) name->SetTerm(caption->Name);
    if (LocalizedText* text = itemDescription.Get(); text && description) text->SetTerm(description->Name);
    if (engine::UIImage* image = itemImage.Get(); image && sprite) image->sprite = *sprite;
    if (engine::GameObject* group = itemRewardGroup.Get()) group->SetActive(true);
}

// Matches by name, so the order of chipSprites does not matter. An entry with an empty sprite
// counts as missing. The returned pointer leads into the vector and holds only while that is
// unchanged.
const BGiftOverlay::Sprite* BGiftOverlay::ChipSprite(ChipType _kind) const {
    const std::string_view name = ChipTypeNames[static_cast<std::size_t>(_kind)];
    const auto found = std::ranges::find_if(chipSprites, [name](const NamedSprite& _sprite) { return _sprite.name == name; });
    return found == chipSprites.end() || !found->sprite ? nullptr : &found->sprite;
}

void BGiftOverlay::OnContinue() {
    if (!allowedToClick) return;
    allowedToClick = false;
    PlayButtonBackwardSound();
    // Continuing before the reward showed still pays it, now.
    Grant();
    engine::TweenSystem& tweens = GetWorld().System<engine::TweenSystem>();
    // The reward's pulse stops; everything shrinks away.
    if (engine::UIImage* image = itemImage.Get()) tweens.Kill(&image->gameObject());
    const auto shrink = [&tweens](engine::GameObject* _part) {
        if (!_part) return;
        // A growth or endless pulse still running on the part would fight the shrink over its
        // scale.
        tweens.Kill(_part);
        Grow(*_part, 0.0f, engine::Ease::InBack);
    };
    if (engine::Button* next = continueButton.Get()) shrink(&next->gameObject());
    shrink(equipButton.Get());
    shrink(goldRewardGroup.Get());
    shrink(itemRewardGroup.Get());
    if (engine::SkeletalAnimation* chest = chestSpineAnim.Get()) shrink(&chest->gameObject());
    engine::UIImage* image = bg.Get();
    // No background means no fade whose end could call Close, so it is called directly.
    if (!image) {
        Close();
        return;
    }
    const engine::Ref<BGiftOverlay> self(this);
    TweenGraphicAlpha(*image, 0.0f, tweenTime).SetEase(engine::Ease::Linear).SetUnscaled().OnComplete([self] {
        if (BGiftOverlay* overlay = self.Get()) overlay->Close();
    });
}

void BGiftOverlay::Close() {
    if (BPlayerInput* input = BPlayerInput::Instance()) input->DisableHUDForGiftOverlay(false, HudBackDelay);
    GetWorld().Destroy(&gameObject());
    BResultsOverlay::FreezeBackButton = false;
    if (OnClose) {
        // Moved to a local and cleared first, so the callback runs once and may assign OnClose
        // again without destroying the function being executed.
        const std::function<void()> onClose = std::move(OnClose);
        OnClose = nullptr;
        onClose();
    }
}

// Takes the lock that OnContinue checks; CloseGiftOdds gives it back.
void BGiftOverlay::OpenGiftOdds() {
    if (!allowedToClick) return;
    allowedToClick = false;
    PlayButtonForwardSound();
    if (engine::UIImage* shade = giftOddsBackground.Get()) {
        shade->gameObject().SetActive(true);
        shade->color.a = 0.0f;
        TweenGraphicAlpha(*shade, OddsAlpha, OddsFadeTime).SetEase(engine::Ease::Linear).SetUnscaled();
    }
    if (engine::GameObject* odds = giftOddsContainer.Get()) {
        odds->SetActive(true);
        odds->transform().localScale = {0.0f, 0.0f};
        Grow(*odds, 1.0f, engine::Ease::OutBack);
    }
}

// The OddsShown check keeps a stray call from releasing a lock that OnContinue took while no odds
// were up.
void BGiftOverlay::CloseGiftOdds() {
    if (!OddsShown()) return;
    allowedToClick = true;
    PlayButtonBackwardSound();
    if (engine::UIImage* shade = giftOddsBackground.Get())
        TweenGraphicAlpha(*shade, 0.0f, OddsFadeTime).SetEase(engine::Ease::Linear).SetUnscaled();
    engine::GameObject* odds = giftOddsContainer.Get();
    if (!odds) return;
    const engine::Ref<BGiftOverlay> self(this);
    Grow(*odds, 0.0f, engine::Ease::InBack).OnComplete([self] {
        BGiftOverlay* overlay = self.Get();
        if (!overlay) return;
        if (engine::GameObject* container = overlay->giftOddsContainer.Get()) {
            container->SetActive(false);
            container->transform().localScale = {1.0f, 1.0f};
        }
        if (engine::UIImage* shade = overlay->giftOddsBackground.Get()) shade->gameObject().SetActive(false);
    });
}

// The order matters: an unopened chest swallows the key, an open odds panel is closed, and only
// otherwise does it count as continue. The first two leave the overlay up, so they call
// setCanCallEscapeTrue.
void BGiftOverlay::onEscape() {
    if (ChestClosed()) {
        setCanCallEscapeTrue();
        return;
    }
    if (OddsShown()) {
        CloseGiftOdds();
        setCanCallEscapeTrue();
        return;
    }
    OnContinue();
}

}  // namespace game
