/*
 * Keeps the portrait button in step with the active heroine and with whether she may be swapped.
 * Two event connections, made in Start, react to a change of heroine or game state, while Update
 * polls the finer conditions and applies a new availability only when it differs from the last
 * one. The applied value in isCurrentlyActive feeds IsTappable, which decides both the buttons'
 * state and whether a press opens the picker.
 */
#include "game/ui/BGirlPortraitHUD.h"

#include <fmt/format.h>

#include "engine/core/Assert.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Graphic.h"
#include "game/battle/BPlayerInput.h"
#include "game/battle/BattleLeads.h"
#include "game/core/BattleManager.h"
#include "game/core/PlayerManager.h"
#include "game/tutorial/BTutorialManager.h"
#include "game/ui/BButtonTemplatePointerHandler.h"
#include "game/ui/BPauseOverlay.h"
#include "game/ui/GraphicTweens.h"
#include "game/world/BPlayerNavParty.h"

namespace game {

void BGirlPortraitHUD::Awake() { instance = this; }

void BGirlPortraitHUD::OnDestroy() {
    characterChanged.Reset();
    stateSwitch.Reset();
    // Cleared only if it still points here, so a portrait that woke later keeps its place.
    if (instance == this) instance = nullptr;
}

void BGirlPortraitHUD::Start() {
    allImages.clear();
    for (engine::Graphic* graphic : gameObject().GetComponentsInChildren<engine::Graphic>(true)) allImages.emplace_back(graphic);
    const engine::Ref<BGirlPortraitHUD> self(this);
    characterChanged = engine::ScopedConnection(PlayerManager::HandleCharacterChange, [self](Alien _girl) {
        if (BGirlPortraitHUD* portrait = self.Get()) portrait->onCharacterChanged(_girl);
    });
    stateSwitch = engine::ScopedConnection(BattleManager::HandleStateSwitch, [self](GameState _state) {
        if (BGirlPortraitHUD* portrait = self.Get()) portrait->onStateSwitch(_state);
    });
    // Called directly and not through onCharacterChanged, which throws for None; here None simply
    // hides all three buttons.
    ShowPortraitOf(PlayerManager::GetActiveAlien());
}

std::vector<engine::Button*> BGirlPortraitHUD::Buttons() const {
    std::vector<engine::Button*> buttons;
    for (const auto& button : {CinderjackPortraitButton, ZipstreakPortraitButton, VoltcragPortraitButton})
        if (engine::Button* live = button.Get()) buttons.push_back(live);
    return buttons;
}

void BGirlPortraitHUD::ShowPortraitOf(Alien _girl) {
    const auto show = [](const engine::Ref<engine::Button>& _button, bool _shown) {
        if (engine::Button* button = _button.Get()) button->gameObject().SetActive(_shown);
    };
    show(CinderjackPortraitButton, _girl == Alien::Cinderjack);
    show(ZipstreakPortraitButton, _girl == Alien::Zipstreak);
    show(VoltcragPortraitButton, _girl == Alien::Voltcrag);
}

void BGirlPortraitHUD::onCharacterChanged(Alien _girl) {
    if (_girl != Alien::Cinderjack && _girl != Alien::Zipstreak && _girl != Alien::Voltcrag)
        throw engine::OutOfRangeError(
            fmt::format("{} in onCharacterChanged of BGirlPortraitHUD was not an expected value!!", static_cast<int>(_girl)));
    ShowPortraitOf(_girl);
}

// Judges by the state alone, as a first answer. If a battle begins while TransitioningToBattle is
// set, this lights the portrait and the next unpaused Update turns it off again.
void BGirlPortraitHUD::onStateSwitch(GameState _state) {
    ApplyAvailability(_state == GameState::Battle || _state == GameState::Navigation);
}

void BGirlPortraitHUD::Update() {
    if (BPauseOverlay::IsPaused) return;
    const bool available = ShouldBeAvailable();
    // Applying starts a colour tween on each graphic, so it is done on changes only. firstTime
    // forces one pass, because an initial false would equal the default and leave the portrait
    // ungreyed.
    if (available != isCurrentlyActive || firstTime) ApplyAvailability(available);
    firstTime = false;
    // The pad's north button taps the portrait on show, as a finger would.
    if (engine::Input::GetKeyDown(engine::Key::PadNorth) && !BBaseOverlay::AnyOpen())
        for (const engine::Button* button : Buttons())
            if (button->gameObject().ActiveInHierarchy() && button->IsInteractable()) engine::FocusNavigator::Press(*button);
}

bool BGirlPortraitHUD::ShouldBeAvailable() const {
    if (!BattleManager::InBattle() && !BattleManager::InNavigation()) return false;
    if (const BAgent* heroine = PlayerLeadAgent();
        heroine && (heroine->IsAttacking || heroine->IsBlocking() || heroine->Stamina < heroine->MaxStamina()))
        return false;
    if (const BAgent* enemy = EnemyLeadAgent(); enemy && enemy->IsAttacking) return false;
    // The character swap tutorial is the exception: there the portrait stays usable although the
    // party's input is frozen.
    if (BPlayerNavParty::FreezeInput && !BTutorialManager::InCharacterSwapTutorial) return false;
    return !PCIsMoving && !TransitioningToBattle;
}

bool BGirlPortraitHUD::IsTappable() const { return isCurrentlyActive && PlayerManager::NumberofGirlUnlocked() > 1; }

void BGirlPortraitHUD::ApplyAvailability(bool _available) {
    isCurrentlyActive = _available;
    const bool tappable = IsTappable();
    for (engine::Button* button : Buttons()) {
        button->interactable = tappable;
        if (auto* relay = button->gameObject().GetComponent<BButtonTemplatePointerHandler>()) relay->SetEnabled(tappable);
    }
    // With a single heroine unlocked and alive, tappable is false but the colour stays white. With
    // two alive and an attack under way, it turns grey.
    const engine::Color look = tappable || PlayerManager::GetNumberOfAliveAliens() == 1 ? engine::Color::White() : Grey;
    for (const engine::Ref<engine::Graphic>& image : allImages)
        if (engine::Graphic* graphic = image.Get())
            TweenGraphicColor(*graphic, look, FadeTime).SetEase(engine::Ease::Linear).SetUnscaled();
}

void BGirlPortraitHUD::OnPortraitPressed() {
    // Checked again here, so a press that does not depend on the button's own state is still
    // refused.
    if (!IsTappable()) return;
    if (BPlayerInput* input = BPlayerInput::Instance()) input->LaunchGirlSelectOverlay();
}

}  // namespace game
