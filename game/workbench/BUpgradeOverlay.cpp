/*
 * Runs the workbench's tabs, fading the old content out before the new one fades in. A tap enters
 * SwitchTabs, which restyles the tab buttons, locks switching and hands over to ShowNewContent
 * once the old content is clear; the lock opens when the second fade ends. currentTab changes at
 * once on the tap, while previousContent follows only after the fade-out. Start makes the first
 * switch, so the tab references must be wired by then. The static methods work through the live
 * overlay or dialog, if there is one, to dress upgrade buttons and to tell whether something is in
 * the way of a tap.
 */
#include "game/workbench/BUpgradeOverlay.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Image.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/KeyValueStore.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "game/core/SaveLoadManager.h"
#include "game/core/SceneNames.h"
#include "game/ui/BScreenFade.h"
#include "game/util/BAudioManager.h"
#include "game/workbench/BCharacterSelect.h"
#include "game/workbench/BPressedSprite.h"
#include "game/workbench/BUpgradeConfirm.h"
#include "game/workbench/WorkbenchBroadcast.h"

namespace game {

using engine::Color;
using engine::Ref;

namespace {

constexpr Color GreyLabel{0.5f, 0.5f, 0.5f, 1.0f};

// The canvas group's alpha from its value now to _to over _seconds, linear, on real time.
engine::TweenHandle FadeGroup(engine::GameObject& _content, float _to, float _seconds) {
    // A content without a canvas group gets one here. The tween callbacks hold a Ref instead of
    // the raw pointer, because the group can be destroyed before the fade ends; the getter then
    // gives 0 and the setter does nothing.
    engine::CanvasGroup* group = _content.GetComponent<engine::CanvasGroup>();
    if (!group) group = _content.AddComponent<engine::CanvasGroup>();
    const Ref<engine::CanvasGroup> target(group);
    return _content.GetWorld()
        .System<engine::TweenSystem>()
        .To<float>(
            group, [target] { return target ? target->alpha : 0.0f; },
            [target](float _alpha) {
                if (engine::CanvasGroup* live = target.Get()) live->alpha = _alpha;
            },
            _to, _seconds)
        .SetEase(engine::Ease::Linear)
        .SetUnscaled(true);
}

}  // namespace

void BUpgradeOverlay::Awake() {
    instance = this;
    BBaseOverlay::Awake();
    // The workbench starts from the stored record, as a run does, so that whatever way led here
    // the save it writes is never a fresh record over a stored one. A store that keeps nothing
    // holds nothing newer than the live record, which then stays.
    if (engine::KeyValueStore::HasCurrent() && engine::KeyValueStore::Current().KeepsChanges()) SaveLoadManager::Load();
}

void BUpgradeOverlay::Start() {
    // The first switch takes the normal path, but with no previous content it skips the fade-out,
    // and canPlayTabSwitchSound is still false, so entering the workbench makes no tab sound.
    if (engine::Button* first = progressTab.Get()) SwitchTabs(*first);
    BScreenFade::StartFadeToClear(0.5f, true, {}, 0.25f);
    if (upgradeMusic)
        if (BAudioManager* audio = BAudioManager::Instance()) audio->PlayMusic(upgradeMusic, nullptr, 0.0f, MusicVolume, 0);
}

void BUpgradeOverlay::OnDestroy() {
    SaveLoadManager::Save();
    // Cleared only while it still names this overlay, so a newer one that registered in its own
    // Awake stays registered.
    if (instance == this) instance = nullptr;
}

// Null for a button that is none of the three tabs and for a tab whose content is unset;
// SwitchTabs refuses the switch in both cases.
engine::GameObject* BUpgradeOverlay::ContentOf(const engine::Button& _tab) const {
    if (&_tab == progressTab.Get()) return progressContent.Get();
    if (&_tab == alienTab.Get()) return alienContent.Get();
    if (&_tab == modTab.Get()) return modContent.Get();
    return nullptr;
}

UpgradeTab BUpgradeOverlay::TabOf(const engine::Button* _tab) const {
    // Tested first because an unwired tab reference is null too: without this, a null _tab would
    // match it and be reported as that tab.
    if (!_tab) return UpgradeTab::None;
    if (_tab == progressTab.Get()) return UpgradeTab::Progress;
    if (_tab == alienTab.Get()) return UpgradeTab::Aliens;
    if (_tab == modTab.Get()) return UpgradeTab::Mod;
    return UpgradeTab::None;
}

UpgradeTab BUpgradeOverlay::CurrentTab() const { return TabOf(currentTab.Get()); }

void BUpgradeOverlay::LookSelected(engine::Button& _tab, bool _selected) const {
    if (auto* image = _tab.gameObject().GetComponent<engine::UIImage>())
        image->color = _selected ? Color::White().WithAlpha(0.0f) : Color::White();
    for (engine::UIText* label : _tab.gameObject().GetComponentsInChildren<engine::UIText>(true))
        label->color = _selected ? Color::White() : GreyLabel;
}

void BUpgradeOverlay::SwitchTabs(engine::Button& _selectedTab) {
    if (&_selectedTab == currentTab.Get() || !canSwitchTabs) return;
    engine::GameObject* next = ContentOf(_selectedTab);
    // Checked before any state changes, so a tab without content leaves the sound, the looks and
    // the lock as they were.
    if (!next) return;
    if (canPlayTabSwitchSound) PlayButtonForwardSound();
    canPlayTabSwitchSound = true;
    // Each wired tab is restyled, so the earlier selection is undone without having to be looked
    // up.
    for (engine::Button* tab : {progressTab.Get(), alienTab.Get(), modTab.Get()})
        if (tab) LookSelected(*tab, tab == &_selectedTab);
    // Must be set before ShowNewContent runs, which reads the tab it broadcasts from here.
    currentTab = &_selectedTab;
    next->SetActive(true);
    // The content still on screen is spared because it has yet to fade out; ShowNewContent
    // switches it off afterwards.
    for (engine::GameObject* content : {progressContent.Get(), alienContent.Get(), modContent.Get()})
        if (content && content != next && content != previousContent.Get()) content->SetActive(false);

    // Further taps are refused from here until the fade-in completes: about 0.4 s with a fade-out
    // (0.2 + 0.2), 0.2 s for the first switch.
    canSwitchTabs = false;
    engine::GameObject* shown = previousContent.Get();
    const Ref<BUpgradeOverlay> self(this);
    const Ref<engine::GameObject> nextRef(next);
    // The new content is already active during the fade-out, so it is made clear to keep it from
    // showing over the old one.
    if (next->GetComponent<engine::CanvasGroup>() && shown != next) next->GetComponent<engine::CanvasGroup>()->alpha = 0.0f;
    if (!shown || shown == next) {
        ShowNewContent(next);
        return;
    }
    engine::TweenHandle out = FadeGroup(*shown, 0.0f, tabGroupFadeTime);
    out.OnComplete([self, nextRef] {
        if (BUpgradeOverlay* overlay = self.Get())
            if (engine::GameObject* content = nextRef.Get()) overlay->ShowNewContent(content);
    });
}

// The second half of a switch, reached directly or when the fade-out completes. Receivers are told
// before the fade-in starts, so what they change at once is in place while the tab appears.
// previousContent moves on here and is what the next switch will fade out.
void BUpgradeOverlay::ShowNewContent(engine::GameObject* _content) {
    if (engine::GameObject* old = previousContent.Get(); old && old != _content) old->SetActive(false);
    const UpgradeTab tab = CurrentTab();
    BroadcastUnder<UpgradeTabReceiver>(gameObject(), [tab](UpgradeTabReceiver& _receiver) { _receiver.OnTabChanged(tab); });
    previousContent = _content;
    const Ref<BUpgradeOverlay> self(this);
    FadeGroup(*_content, 1.0f, tabGroupFadeTime).OnComplete([self] {
        if (BUpgradeOverlay* overlay = self.Get()) overlay->canSwitchTabs = true;
    });
}

void BUpgradeOverlay::GoToSceneOrClose(std::string_view _scene) {
    // The active scene is tested first, so a request for the scene already running plays the hide
    // animation instead of going there again.
    if (_scene == engine::SceneManager::ActiveSceneName()) {
        animateOutScale();
    } else if (_scene == SceneNames::Gameplay) {
        GoToGameplay();
    } else if (_scene == SceneNames::Title) {
        GoToTitle();
    }
}

void BUpgradeOverlay::UpdateButtonAppearance(bool _unlocked, bool _equipped, engine::Button& _buttonObject,
                                             engine::GameObject* _equippedPfx) {
    const BUpgradeOverlay* overlay = Instance();
    if (!overlay) return;
    // Locked is the starting look and the equipped one needs both flags: equipped without unlocked
    // still gives the locked sprites.
    Sprite normal = overlay->buttonLockedSprite, pressed = overlay->buttonLockedPressedSprite;
    if (_unlocked && !_equipped) normal = overlay->buttonUnlockedSprite, pressed = overlay->buttonUnlockedPressedSprite;
    if (_unlocked && _equipped) normal = overlay->buttonEquippedSprite, pressed = overlay->buttonEquippedPressedSprite;
    engine::GameObject& object = _buttonObject.gameObject();
    if (auto* image = object.GetComponent<engine::UIImage>()) image->sprite = normal;
    // Reused when the button already has one, so repeated refreshes swap its sprites rather than
    // stack components.
    BPressedSprite* swap = object.GetComponent<BPressedSprite>();
    if (!swap) swap = object.AddComponent<BPressedSprite>();
    swap->normal = normal;
    swap->pressed = pressed;
    if (!(_unlocked && _equipped)) return;
    if (auto* rect = object.GetComponent<engine::RectTransform>(); rect && normal)
        rect->sizeDelta = {static_cast<float>(normal->Width()), static_cast<float>(normal->Height())};
    if (_equippedPfx) {
        // Parented first, since both positions are relative to the parent, and switched on last,
        // so the effect appears in its place.
        _equippedPfx->transform().SetParent(&object.transform(), false);
        if (auto* rect = _equippedPfx->GetComponent<engine::RectTransform>()) rect->anchoredPosition = {};
        _equippedPfx->transform().localPosition = {};
        _equippedPfx->SetActive(true);
    }
}

// A missing overlay, carousel or dialog counts as not moving, so this also works in a scene
// without them.
bool BUpgradeOverlay::PanelsMoving() {
    const BUpgradeOverlay* overlay = Instance();
    if (overlay && overlay->Switching()) return true;
    if (const BCharacterSelect* carousel = BCharacterSelect::Instance(); carousel && carousel->Transitioning()) return true;
    return DialogOpen();
}

bool BUpgradeOverlay::DialogOpen() {
    const BUpgradeConfirm* dialog = BUpgradeConfirm::Instance();
    return dialog && dialog->gameObject().ActiveInHierarchy();
}

void BUpgradeOverlay::onEscape() {
    // The press belongs to the open dialog, so the overlay stays and only sets its escape flag
    // again for a later press.
    if (DialogOpen()) {
        setCanCallEscapeTrue();
        return;
    }
    GoToTitle();
}

}  // namespace game
