/*
 * Runs the portrait carousel and publishes the shown heroine to the rest of the workbench. Tab
 * changes and arrow taps choose a picture, phaseOutToNext slides it in while the old one leaves,
 * and updateActiveZel fills the static heroine state and then broadcasts, in that order, because
 * receivers read the statics. An unlocked heroine also becomes the active one and is saved. While
 * a picture slides in, allowedToSwitch holds back steps that are not forced.
 */
#include "game/workbench/BCharacterSelect.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "game/core/DesignValuesHeroines.h"
#include "game/core/PlayerManager.h"
#include "game/core/SaveLoadManager.h"
#include "game/ui/GraphicTweens.h"
#include "game/ui/LocalizedText.h"
#include "game/util/BAudioManager.h"

namespace game {

using engine::Color;
using engine::Ease;
using engine::Ref;

namespace {

constexpr float SlideDistance = 100.0f;
constexpr float EnterDelay = 0.2f;
constexpr float ArrowFade = 0.15f;
constexpr float NameDrop = 25.0f;

std::optional<BaseStats> BaseStatsOf(Alien _alien) {
    switch (_alien) {
        case Alien::Cinderjack: return DesignValues::Cinderjack::BaseStats;
        case Alien::Zipstreak: return DesignValues::Zipstreak::BaseStats;
        case Alien::Voltcrag: return DesignValues::Voltcrag::BaseStats;
        case Alien::None: break;
    }
    return std::nullopt;
}

// Indices 0, 1 and 2 become the enum values 1, 2 and 3, so the order of Alien has to match the
// indices chosen in Start. An index of -1, used for tabs without a heroine, gives None.
Alien HeroineAt(int _index) { return _index >= 0 && _index < 3 ? static_cast<Alien>(_index + 1) : Alien::None; }

std::vector<engine::UIImage*> ImagesUnder(engine::RectTransform& _portrait) {
    return _portrait.gameObject().GetComponentsInChildren<engine::UIImage>(true);
}

}  // namespace

void BCharacterSelect::ResetStatics() {
    CurrentAlien = Alien::None;
    CurrentBaseStat.reset();
    CurrentAcquiredStat = nullptr;
}

void BCharacterSelect::Awake() {
    BBaseUI::Awake();
    instance = this;
    // Homes are read before any slide moves a picture, so later slides end at the authored x and
    // not wherever an interrupted one left it.
    const auto remember = [this](const Ref<engine::RectTransform>& _portrait) {
        if (const engine::RectTransform* rect = _portrait.Get()) originalPositions.try_emplace(rect, rect->anchoredPosition.x);
    };
    for (const auto& portrait : zelImages) remember(portrait);
    for (const auto& portrait : fmImages) remember(portrait);
    remember(saImage);
    if (LocalizedText* tag = nameTag.Get())
        if (auto* rect = tag->gameObject().GetComponent<engine::RectTransform>()) nameTagY = rect->anchoredPosition.y;
    CurrentTab = UpgradeTab::None;
    fmIndex = 0;
    ShowArrowsAndName(true);
    allowedToSwitch = true;
}

// Only picks the index; the portrait appears once a tab change or a step uses it. Cinderjack and
// None both land on 0.
void BCharacterSelect::Start() {
    // Read before the first frame rather than on creation: the workbench loads the stored
    // progress on its own creation, which may come after this one.
    switch (PlayerManager::GetActiveAlien()) {
        case Alien::Zipstreak: zelIndex = 1; break;
        case Alien::Voltcrag: zelIndex = 2; break;
        default: zelIndex = 0; break;
    }
}

void BCharacterSelect::OnDestroy() {
    // Another carousel may have taken over instance by now, so only this one's own entry is
    // cleared.
    if (instance == this) instance = nullptr;
    ResetStatics();
}

void BCharacterSelect::OnTabChanged(UpgradeTab _tab) {
    if (_tab == CurrentTab) return;
    if (_tab == UpgradeTab::Mod || _tab == UpgradeTab::Progress) {
        // An fmIndex beyond the end of fmImages gives null, and the picture on screen then stays.
        engine::RectTransform* picture = _tab == UpgradeTab::Mod                          ? saImage.Get()
                                         : fmIndex < static_cast<int>(fmImages.size()) ? fmImages[fmIndex].Get()
                                                                                        : nullptr;
        if (picture) phaseOutToNext(*picture, 1, false);
        // Publishes None: the statics are emptied and receivers told, while the saved active
        // heroine stays as she was.
        updateActiveZel(-1);
        ShowArrowsAndName(false);
    } else if (_tab == UpgradeTab::Aliens) {
        if (engine::RectTransform* portrait = zelImages[zelIndex].Get())
            phaseOutToNext(*portrait, 1, !PlayerManager::IsGirlUnlocked(HeroineAt(zelIndex)));
        updateActiveZel(zelIndex);
        ShowArrowsAndName(true);
    }
    // Set last, so receivers of the heroine broadcast above still see the previous tab in
    // CurrentTab; the level gates look at it again in their Update.
    CurrentTab = _tab;
}

void BCharacterSelect::MoveLeft() {
    if (CurrentTab != UpgradeTab::Aliens) return;
    PlayButtonForwardSound();
    UpdateZelIndex(-1, false);
}

void BCharacterSelect::MoveRight() {
    if (CurrentTab != UpgradeTab::Aliens) return;
    PlayButtonForwardSound();
    UpdateZelIndex(1, false);
}

void BCharacterSelect::UpdateZelIndex(int _dir, bool _force) {
    if (!allowedToSwitch && !_force) return;
    const int step = _dir > 0 ? 1 : (_dir < 0 ? -1 : 0);
    // Only the sign of _dir counts, so 5 moves one place. Adding the count keeps the remainder
    // from going negative: with 3 heroines, a step of -1 from index 0 gives (0 - 1 + 3) % 3 = 2.
    zelIndex = (zelIndex + step + HeroineCount) % HeroineCount;
    if (engine::RectTransform* portrait = zelImages[zelIndex].Get())
        phaseOutToNext(*portrait, step == 0 ? 1 : step, !PlayerManager::IsGirlUnlocked(HeroineAt(zelIndex)));
    updateActiveZel(zelIndex);
}

void BCharacterSelect::updateActiveZel(int _index) {
    const Alien heroine = HeroineAt(_index);
    // A locked heroine is only shown: the statics and the broadcast take her, but the active
    // heroine and the save stay as they were.
    if (heroine != Alien::None && PlayerManager::IsGirlUnlocked(heroine)) {
        PlayerManager::SetActiveGirl(heroine);
        SaveLoadManager::Save();
        if (charSelectSound)
            if (BAudioManager* audio = BAudioManager::Instance()) audio->CreateAndPlayAudio(charSelectSound, false, 1.0f);
    }
    CurrentAlien = heroine;
    CurrentBaseStat = BaseStatsOf(heroine);
    // Points at the object the player manager hands out rather than a copy made here, and is null
    // when no heroine is shown, so readers have to check it.
    CurrentAcquiredStat = heroine == Alien::None ? nullptr : &PlayerManager::Instance().GetAcquiredStatForGirl(heroine);
    if (heroine != Alien::None)
        if (LocalizedText* tag = nameTag.Get()) {
            tag->SetTerm(DescriptorOf(heroine).localizedName);
            if (auto* label = tag->gameObject().GetComponent<engine::UIText>()) {
                label->color = label->color.WithAlpha(0.0f);
                TweenGraphicAlpha(*label, 1.0f, tweenTime).SetEase(Ease::OutCirc);
            }
            // Each drop ends on the height read in Awake, so quick repeated steps cannot make the
            // tag drift. With nameTagY at 40 it starts at 65 and settles at 40.
            if (auto* rect = tag->gameObject().GetComponent<engine::RectTransform>())
                TweenAnchoredY(*rect, nameTagY + NameDrop, nameTagY, tweenTime).SetEase(Ease::OutCirc);
        }
    if (engine::GameObject* section = updateSection.Get())
        BroadcastUnder<NewGirlReceiver>(*section, [](NewGirlReceiver& _receiver) { _receiver.OnNewGirlActive(CurrentAlien); });
}

void BCharacterSelect::phaseOutToNext(engine::RectTransform& _next, int _dir, bool _blackOut) {
    // A picture already on screen would otherwise fade out and in against itself. This also means
    // its black or white look is not renewed by asking for it again.
    if (&_next == current.Get()) return;
    // Earlier tweens are finished before allowedToSwitch is cleared below, because the completion
    // callback of an unfinished entry sets it to true again.
    for (engine::TweenHandle& tween : activeTweens) tween.Complete();
    activeTweens.clear();
    // With d at 1 the old picture moves from its home to x 100 and the new one enters from -100;
    // with d at -1 both are mirrored.
    const float d = _dir >= 0 ? 1.0f : -1.0f;
    if (engine::RectTransform* shown = current.Get()) {
        for (engine::UIImage* image : ImagesUnder(*shown))
            activeTweens.push_back(TweenGraphicAlpha(*image, 0.0f, tweenTime).SetEase(Ease::InQuad));
        const float home = OriginalX(*shown);
        activeTweens.push_back(TweenAnchoredX(*shown, home, d * SlideDistance, tweenTime));
    }
    // Steps that are not forced are dropped until the entry's callback sets this again; they are
    // not queued.
    allowedToSwitch = false;
    SetArrowsLive(false, true);
    for (engine::UIImage* image : ImagesUnder(_next)) {
        // A black tint leaves a locked heroine as a silhouette. Alpha goes to 0 right away so the
        // picture stays unseen during EnterDelay.
        image->color = (_blackOut ? Color::Black() : Color::White()).WithAlpha(0.0f);
        activeTweens.push_back(TweenGraphicAlpha(*image, 1.0f, tweenTime).SetEase(Ease::OutQuad).SetDelay(EnterDelay));
    }
    // The entering tweens are kept with the leaving ones: a forced step completes them too, so a
    // portrait that was still sliding in never keeps playing over the one that replaces it.
    const Ref<BCharacterSelect> self(this);
    activeTweens.push_back(TweenAnchoredX(_next, -d * SlideDistance, OriginalX(_next), tweenTime)
                               .SetEase(Ease::OutQuad)
                               .SetDelay(EnterDelay)
                               .OnComplete([self] {
                                   if (BCharacterSelect* carousel = self.Get()) {
                                       carousel->allowedToSwitch = true;
                                       carousel->SetArrowsLive(true, true);
                                   }
                               }));
    current = &_next;
}

void BCharacterSelect::SetArrowsLive(bool _live, bool _fade) {
    for (const auto& arrow : navButtons) {
        engine::Button* button = arrow.Get();
        if (!button) continue;
        // Changes at once even when the look fades, so the arrows stop taking taps as soon as a
        // slide begins.
        button->interactable = _live;
        for (engine::UIImage* image : button->gameObject().GetComponentsInChildren<engine::UIImage>(true)) {
            const float alpha = _live ? 1.0f : 0.5f;
            if (_fade) TweenGraphicAlpha(*image, alpha, ArrowFade);
            else image->color = image->color.WithAlpha(alpha);
        }
    }
}

void BCharacterSelect::ShowArrowsAndName(bool _show) {
    for (const auto& arrow : navButtons)
        if (engine::Button* button = arrow.Get()) button->gameObject().SetActive(_show);
    if (LocalizedText* tag = nameTag.Get()) tag->gameObject().SetActive(_show);
}

// A picture that Awake did not record has no stored home, so its present x stands in for it.
float BCharacterSelect::OriginalX(const engine::RectTransform& _portrait) const {
    const auto found = originalPositions.find(&_portrait);
    return found == originalPositions.end() ? _portrait.anchoredPosition.x : found->second;
}

// Exactly one descriptor has to match. With none or several the error is logged and a shared
// default descriptor is returned, so callers get a valid reference in either case.
const SOAlien& BCharacterSelect::DescriptorOf(Alien _alien) const {
    static const SOAlien missing;
    const auto matches = std::count_if(aliens.begin(), aliens.end(), [_alien](const SOAlien& _a) { return _a.alien == _alien; });
    if (matches != 1) {
        engine::Log::Error("the carousel has {} descriptors for heroine {}, not one", matches, static_cast<int>(_alien));
        return missing;
    }
    return *std::find_if(aliens.begin(), aliens.end(), [_alien](const SOAlien& _a) { return _a.alien == _alien; });
}

}  // namespace game
