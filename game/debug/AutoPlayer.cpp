#include "game/debug/AutoPlayer.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Collider2D.h"
#include "engine/render/Camera2D.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/PointerRouter.h"
#include "game/app/BBootupFlowManager.h"
#include "game/app/QVPopupAgreementManager.h"
#include "game/app/BBillboardSponsorshipImage.h"
#include "game/app/BSponsorshipManager.h"
#include "game/battle/BAgent.h"
#include "game/battle/BattleLeads.h"
#include "game/core/BTimerHUD.h"
#include "game/core/BattleManager.h"
#include "game/core/PlayerManager.h"
#include "game/core/SceneNames.h"
#include "game/debug/BDebugOverlay.h"
#include "game/tutorial/BTutorialManager.h"
#include "game/ui/BGenericConfirmOverlay.h"
#include "game/ui/BGiftOverlay.h"
#include "game/ui/BGirlPortraitHUD.h"
#include "game/ui/BGirlSelectOverlay.h"
#include "game/ui/BPauseOverlay.h"
#include "game/ui/BResultsOverlay.h"
#include "game/ui/BTitleOverlay.h"
#include "game/workbench/BUpgradeOverlay.h"
#include "game/util/GameManagerObject.h"
#include "game/world/BLootable.h"
#include "game/world/BPickup.h"
#include "game/world/BStation.h"
#include "game/world/BWorldMapDragger.h"
#include "game/core/ControlBindings.h"

namespace game {

namespace {

using engine::Vec2;

// A room with a billboard sign (whether or not it shows a sponsor's artwork).
bool IsBillboardRoom(const RoomNode* _room) {
    const engine::GameObject* handle = _room ? _room->Handle.Get() : nullptr;
    return handle && handle->GetComponentInChildren<BBillboardSponsorshipImage>() != nullptr;
}

bool OnScreen(Vec2 _screen) {
    return _screen.x >= 0.0f && _screen.y >= 0.0f && _screen.x < static_cast<float>(engine::Screen::Width()) &&
           _screen.y < static_cast<float>(engine::Screen::Height());
}

std::optional<Vec2> ScreenPointOf(Vec2 _world) {
    const engine::Camera2D* camera = engine::Camera2D::Main();
    if (!camera) return std::nullopt;
    const Vec2 screen = camera->WorldToScreen(_world);
    return OnScreen(screen) ? std::optional<Vec2>(screen) : std::nullopt;
}

// A pickup waiting to be tapped: active, its collider on, and it is not a station.
bool IsLyingCoin(const BPickup& _pickup) {
    const engine::Collider2D* collider = _pickup.Collider();
    return !_pickup.PoolHandle.expired() && collider && collider->IsEnabled();
}

}  // namespace

AutoPlayer& AutoPlayer::Launch() {
    engine::GameObject& manager = FindOrCreateGameManager();
    if (AutoPlayer* running = manager.GetComponent<AutoPlayer>()) return *running;
    return *manager.AddComponent<AutoPlayer>();
}

void AutoPlayer::Awake() {
    launchedAt = engine::Time::UnscaledTime();
    const engine::Ref<AutoPlayer> self(this);
    roomEntered = engine::ScopedConnection(BWorldMapDragger::HandleEnteredNewRoom,
                                           [self](std::shared_ptr<RoomNode> _room, bool _firstTime) {
                                               if (!self || !_firstTime) return;
                                               ++self->roomsEntered;
                                               if (IsBillboardRoom(_room.get())) ++self->billboardRooms;
                                           });
    goldCollected = engine::ScopedConnection(PlayerManager::HandleGoldCollected, [self](std::uint32_t _old, std::uint32_t _new) {
        if (self && _new > _old) self->gold += _new - _old;
        // Gold goes at the workbench only when a purchase is paid.
        if (self && _new < _old && BUpgradeOverlay::Instance()) ++self->purchases;
    });
    enemyDefeated = engine::ScopedConnection(BattleManager::HandleDefeatEnemy, [self](BattleCombatant*) {
        if (self) ++self->enemiesDefeated;
    });
    stateSwitch = engine::ScopedConnection(BattleManager::HandleStateSwitch, [self](GameState _state) {
        if (!self) return;
        if (_state == GameState::GameOver) self->sawGameOver = true;
        if (_state == GameState::Battle) self->battleStarted = true;
    });
}

void AutoPlayer::OnDestroy() {
    ReleaseHeld();
    HoldBlock(false);
    HoldAttack(false);
    roomEntered.Reset();
    goldCollected.Reset();
    enemyDefeated.Reset();
    stateSwitch.Reset();
    StopWatchingEnemy();
}

void AutoPlayer::Update() {
    bestScore = std::max(bestScore, PlayerManager::CurrentScore());
    if (BTimerHUD::TimerRunOut) sawTimerRunOut = true;
    NoteResults();
    // A press lasts one frame: what went down last frame comes up now.
    ReleaseHeld();
    if (AnswerPause()) return;
    if (FollowLesson()) return;
    if (Fight()) return;
    if (cooldown > 0) {
        --cooldown;
        return;
    }
    // The developer panel first: it lies over every other screen.
    if (AnswerDebugPanel() || AnswerBoot() || AnswerTitle() || AnswerGift() || AnswerResults() || AnswerHeroineSelect() ||
        AnswerConfirm() || AnswerWorkbench() || PlayRoom())
        cooldown = FramesBetweenActions;
}

void AutoPlayer::NoteResults() {
    const BResultsOverlay* results = BResultsOverlay::Instance();
    if (!results || !results->ResultsApplied() || results->gameObject().GetInstanceID() == resultsId) return;
    resultsId = results->gameObject().GetInstanceID();
    ++runs;
    lastEnding = Ending();
    lastLevel = PlayerManager::PowerLevel();
    lastXp = PlayerManager::XP();
    lastBest = PlayerManager::BestScore();
    // The next run is told apart by its own ending.
    sawGameOver = false;
    sawTimerRunOut = false;
}

bool AutoPlayer::AnswerBoot() {
    BBootupFlowManager* flow = GetWorld().FindObjectOfType<BBootupFlowManager>();
    if (!flow) return false;
    // On the agreement the bot reads on and accepts, once the screen has faded in.
    if (flow->bfState == BBootupFlowManager::BootupFlowState::Agreement) {
        const QVPopupAgreementManager* agreement = QVPopupAgreementManager::Instance();
        if (agreement && agreement->gameObject().ActiveInHierarchy() && SettledFor(agreement->gameObject()))
            TapButton(*this, agreement->acceptButton.Get());
        return true;
    }
    // The movie and the splashes are skipped as soon as the skip button shows.
    const engine::Button* skip = flow->SkipButton.Get();
    if (skip && skip->gameObject().ActiveInHierarchy()) TapButton(*this, skip);
    return true;
}

bool AutoPlayer::PadButton(const engine::Button* _button) {
    if (!_button || !_button->IsInteractable()) return false;
    const auto* rect = _button->gameObject().GetComponent<engine::RectTransform>();
    if (!rect) return false;
    const Vec2 to = rect->GetScreenRect().Center();
    if (engine::PointerRouter::PressTargetOf(GetWorld().System<engine::PointerRouter>().Raycast(to).object) !=
        &_button->gameObject())
        return false;
    const engine::Button* focused = GetWorld().System<engine::FocusNavigator>().Focused();
    if (focused == _button || padSteps >= MaxPadSteps) {
        padSteps = 0;
        if (focused != _button) return TapButton(*this, _button);
        PressKey(engine::Key::PadSouth);
        ++padPresses;
        return true;
    }
    ++padSteps;
    ++padPresses;
    if (!focused) {
        // The first press brings the ring.
        PressKey(engine::Key::PadDown);
        return true;
    }
    const Vec2 from = focused->gameObject().GetComponent<engine::RectTransform>()->GetScreenRect().Center();
    const Vec2 d = to - from;
    if (std::fabs(d.y) > std::fabs(d.x)) PressKey(d.y > 0.0f ? engine::Key::PadDown : engine::Key::PadUp);
    else PressKey(d.x > 0.0f ? engine::Key::PadRight : engine::Key::PadLeft);
    return true;
}

bool AutoPlayer::AnswerGift() {
    BGiftOverlay* gift = GetWorld().FindObjectOfType<BGiftOverlay>();
    if (!gift) return false;
    if (!SettledFor(gift->gameObject())) return true;
    if (gift->ChestClosed()) {
        if (gift->AnimatedIn()) TapButton(*this, gift->openChestButton.Get());
        return true;
    }
    // Continue once the reward has been on show for a moment, as a player would look at it.
    const auto shown = [](const engine::Ref<engine::GameObject>& _group) {
        const engine::GameObject* group = _group.Get();
        return group && group->ActiveSelf() && group->transform().localScale.x >= 1.0f;
    };
    if (!gift->HasGranted() || !(shown(gift->goldRewardGroup) || shown(gift->itemRewardGroup))) return true;
    if (rewardShownOn != gift->gameObject().GetInstanceID()) {
        rewardShownOn = gift->gameObject().GetInstanceID();
        rewardShownSince = engine::Time::UnscaledTime();
    }
    if (engine::Time::UnscaledTime() - rewardShownSince >= OverlaySettleSeconds) TapButton(*this, gift->continueButton.Get());
    return true;
}

bool AutoPlayer::AnswerResults() {
    BResultsOverlay* results = BResultsOverlay::Instance();
    if (!results || !results->gameObject().ActiveInHierarchy() || !results->ResultsApplied()) return false;
    // The intro and the experience bar play out first, as a player would watch them.
    if (!SettledFor(results->gameObject()) || BResultsOverlay::FreezeBackButton || results->LevelUpPlaying()) return true;
    if (!results->FreeGiftCountingDown()) {
        const engine::RectTransform* gift = results->freeGift.Get();
        if (gift && gift->gameObject().ActiveInHierarchy() && TapButton(*this, gift->gameObject().GetComponent<engine::Button>()))
            return true;
    }
    // On to the workbench to spend the run's gold; straight on to the next run without one.
    const engine::RectTransform* workbench = results->upgradeButton.Get();
    if (workbench && PadButton(workbench->gameObject().GetComponent<engine::Button>())) return true;
    if (const engine::RectTransform* play = results->playButton.Get()) PadButton(play->gameObject().GetComponent<engine::Button>());
    return true;
}

void AutoPlayer::WatchEnemy(BAgent& _enemy) {
    if (watchedEnemy == &_enemy && !battleStarted) return;
    StopWatchingEnemy();
    battleStarted = false;
    watchedEnemy = &_enemy;
    windUpLandsAt = -1.0;
    const engine::Ref<AutoPlayer> self(this);
    telegraphToken = _enemy.HandleTelegraphUpdate.Add([self](float _percent, float _totalTime) {
        if (!self) return;
        self->windUpLandsAt = engine::Time::GameTime() + (1.0 - _percent) * _totalTime;
        self->windUpSeenFrame = engine::Time::FrameCount();
    });
}

void AutoPlayer::StopWatchingEnemy() {
    // The enemy's agent goes away with its death; its event, and the handler, go with it.
    if (BAgent* enemy = watchedEnemy.Get()) enemy->HandleTelegraphUpdate.Remove(telegraphToken);
    watchedEnemy = nullptr;
}

void AutoPlayer::HoldBlock(bool _hold) {
    if (_hold == blockHeld) return;
    engine::Input::PushKey(ControlBindings::KeyFor(GameAction::Block), _hold);
    blockHeld = _hold;
}

void AutoPlayer::HoldAttack(bool _hold) {
    if (_hold == attackHeld) return;
    engine::Input::PushKey(ControlBindings::KeyFor(GameAction::Attack), _hold);
    attackHeld = _hold;
}

bool AutoPlayer::FollowLesson() {
    using Ask = BTutorialManager::Ask;
    const Ask ask = BTutorialManager::Asking();
    if (static_cast<int>(ask) != lessonAsk) {
        lessonAsk = static_cast<int>(ask);
        lessonAskSince = engine::Time::UnscaledTime();
    }
    // A hold lasts through the reading of the hint that follows it.
    if (ask != Ask::HoldAttack && ask != Ask::Read) HoldAttack(false);
    const bool reading = engine::Time::UnscaledTime() - lessonAskSince < HintReadSeconds;
    switch (ask) {
        // The bot's own play walks on and fights.
        case Ask::Nothing:
        case Ask::MoveOn: return false;
        // Its own play loots too, once it has read where the hand points.
        case Ask::Loot: return reading;
        case Ask::Read: return true;
        default: break;
    }
    if (reading) return true;
    if (ask == Ask::Block) {
        // A guard held from before the hint does not count: it goes down and up again.
        if (blockHeld && !BTutorialManager::BlockInputIsDown) HoldBlock(false);
        else HoldBlock(true);
        return true;
    }
    if (ask == Ask::HoldAttack) {
        HoldAttack(true);
        return true;
    }
    // One press, then a moment for it to take effect.
    if (cooldown > 0) {
        --cooldown;
        return true;
    }
    cooldown = FramesBetweenActions;
    if (ask == Ask::SwapHeroine) {
        // The portrait of the heroine on the island opens the switch.
        if (const BGirlPortraitHUD* portraits = BGirlPortraitHUD::Instance())
            for (const auto& button : {portraits->CinderjackPortraitButton, portraits->ZipstreakPortraitButton,
                                       portraits->VoltcragPortraitButton})
                if (button && button->gameObject().ActiveInHierarchy() && TapButton(*this, button.Get())) break;
    } else {
        PressKey(ControlBindings::KeyFor(GameAction::Attack));
    }
    return true;
}

bool AutoPlayer::Fight() {
    BAgent* heroine = PlayerLeadAgent();
    BAgent* enemy = EnemyLeadAgent();
    if (!BattleManager::InBattle() || !heroine || !enemy || heroine->IsDead() || enemy->IsDead()) {
        HoldBlock(false);
        return BattleManager::CurrentGameState() == GameState::Battle;
    }
    WatchEnemy(*enemy);
    // A wind-up is under way while its updates keep coming (one a frame).
    const bool windingUp = windUpLandsAt >= 0.0 && engine::Time::FrameCount() - windUpSeenFrame <= 2;
    const double untilLanding = windingUp ? windUpLandsAt - engine::Time::GameTime() : 1e9;

    // Guard up when a wind-up is about to land, or when a swing comes with no wind-up to read
    // (a brute's first heavy punch), as a player would raise it on seeing the swing.
    if ((windingUp && untilLanding <= BlockLeadSeconds) || (enemy->IsAttacking && !windingUp)) {
        HoldBlock(true);
        return true;
    }
    // Keep the guard up through the end of the enemy's attack, then lower it.
    if (blockHeld && (enemy->IsAttacking || windingUp)) return true;
    HoldBlock(false);

    if (strikeCooldown > 0) {
        --strikeCooldown;
        return true;
    }
    const bool tired = heroine->Stamina < StaminaReserve;
    if (heroine->IsStunned() || tired || untilLanding <= StrikeCutoffSeconds) return true;
    PressKey(ControlBindings::KeyFor(GameAction::Attack));
    strikeCooldown = FramesBetweenStrikes;
    return true;
}

bool AutoPlayer::SettledFor(const engine::GameObject& _overlay) {
    if (overlayId != _overlay.GetInstanceID()) {
        overlayId = _overlay.GetInstanceID();
        overlaySince = engine::Time::UnscaledTime();
    }
    return engine::Time::UnscaledTime() - overlaySince >= OverlaySettleSeconds;
}

bool AutoPlayer::TapButton(AutoPlayer& _self, const engine::Button* _button) {
    if (!_button || !_button->IsInteractable()) return false;
    const auto* rect = _button->gameObject().GetComponent<engine::RectTransform>();
    if (!rect) return false;
    // Only a tap the button would get: not while a fade or another overlay lies over it.
    const Vec2 centre = rect->GetScreenRect().Center();
    const engine::PointerHit hit = _self.GetWorld().System<engine::PointerRouter>().Raycast(centre);
    const engine::Transform& target = _button->transform();
    if (!hit.object || (&hit.object->transform() != &target && !hit.object->transform().IsChildOf(&target))) return false;
    _self.TapScreen(centre);
    return true;
}

bool AutoPlayer::AnswerHeroineSelect() {
    BGirlSelectOverlay* overlay = BGirlSelectOverlay::Instance();
    if (!overlay || !overlay->gameObject().ActiveInHierarchy() || overlay->IsClosing() ||
        overlay->Selected != Alien::None)
        return false;
    if (!SettledFor(overlay->gameObject())) return true;
    for (const engine::Ref<engine::Button>& choice : {overlay->corabel, overlay->nimette, overlay->grettal})
        if (TapButton(*this, choice.Get())) return true;
    return true;
}

bool AutoPlayer::AnswerTitle() {
    BTitleOverlay* title = BTitleOverlay::Instance();
    if (!title || !title->IntroDone()) return title != nullptr;
    const engine::GameObject* play = title->playButton.Get();
    if (play && play->transform().localScale.x >= 1.0f && SettledFor(title->gameObject()))
        TapButton(*this, play->GetComponent<engine::Button>());
    return true;
}

bool AutoPlayer::AnswerPause() {
    BPauseOverlay* pause = BPauseOverlay::Instance();
    if (!pause) return false;
    if (!BPauseOverlay::IsPaused) {
        // Asked by a test: the HUD's pause button, as a player presses it.
        if (!pauseRequested) return false;
        const engine::GameObject* button = GetWorld().Find(PauseButtonName);
        if (button && TapButton(*this, button->GetComponent<engine::Button>())) pauseRequested = false;
        return false;
    }
    if (GetWorld().FindObjectOfType<BGenericConfirmOverlay>() || !SettledFor(pause->gameObject())) return true;
    if (const engine::GameObject* resume = GetWorld().Find(ResumeButtonName))
        TapButton(*this, resume->GetComponent<engine::Button>());
    return true;
}

bool AutoPlayer::AnswerConfirm() {
    BGenericConfirmOverlay* dialog = GetWorld().FindObjectOfType<BGenericConfirmOverlay>();
    if (!dialog) return false;
    if (!SettledFor(dialog->gameObject())) return true;
    const bool stationAsks = std::ranges::any_of(GetWorld().FindObjectsOfType<BStation>(),
                                                 [](const BStation* _station) { return _station->IsAsking(); });
    if (TapButton(*this, dialog->confirm.Get()) && stationAsks) ++stationsUsed;
    return true;
}

bool AutoPlayer::AnswerDebugPanel() {
    BDebugOverlay* panel = BDebugOverlay::Current();
    if (!panel || !panel->gameObject().ActiveInHierarchy()) return false;
    // A question the panel asked lies over it: that is answered first.
    if (GetWorld().FindObjectOfType<BGenericConfirmOverlay>()) return false;
    if (!SettledFor(panel->gameObject())) return true;
    TapButton(*this, panel->closeButton.Get());
    return true;
}

bool AutoPlayer::PlayRoom() {
    BWorldMapDragger* dragger = BWorldMapDragger::Instance();
    if (!dragger || BWorldMapDragger::ScreenHidden || !dragger->CurrentRoom) return false;
    if (BattleManager::CurrentGameState() != GameState::Navigation) return false;
    engine::World& world = GetWorld();
    const float middle = static_cast<float>(engine::Screen::Width()) * 0.5f;

    // A tap on the right half of the screen also moves on; coins there are taken while a move
    // is under way (when no press counts), or last, on the way out.
    std::optional<Vec2> rightHalfCoin;
    for (const BPickup* pickup : world.FindObjectsOfType<BPickup>()) {
        if (!IsLyingCoin(*pickup)) continue;
        const Vec2 world_ = pickup->Collider()->WorldCentre();
        const std::optional<Vec2> screen = ScreenPointOf(world_);
        if (!screen) continue;
        if (screen->x < middle || dragger->InMotion()) return TapWorld(world_);
        if (!rightHalfCoin) rightHalfCoin = world_;
    }
    if (dragger->InMotion()) return false;
    for (const BLootable* body : world.FindObjectsOfType<BLootable>())
        if (LootBody(*body)) return true;
    for (BStation* station : world.FindObjectsOfType<BStation>()) {
        const engine::Collider2D* collider = station->Collider();
        if (!collider || !collider->IsEnabled() || station->IsAsking()) continue;
        if (TapWorld(collider->WorldCentre())) return true;
    }
    if (!dragger->IsMovingAllowed() || !dragger->CurrentRoom->Right) return false;
    if (rightHalfCoin) return TapWorld(*rightHalfCoin);
    PressKey(ControlBindings::KeyFor(GameAction::MoveOn));
    return true;
}

bool AutoPlayer::LootBody(const BLootable& _body) {
    // A body sparkles exactly while it has something left, and each tap on it throws out one item.
    const engine::Collider2D* collider = _body.gameObject().GetComponent<engine::Collider2D>();
    if (!_body.IsSparkling() || !collider) return false;
    const std::optional<Vec2> screen = ScreenPointOf(collider->WorldCentre());
    if (!screen || GetWorld().System<engine::PointerRouter>().Raycast(*screen).collider != collider) return false;
    TapScreen(*screen);
    ++bodyLoot;
    return true;
}

bool AutoPlayer::TapWorld(Vec2 _world) {
    const std::optional<Vec2> screen = ScreenPointOf(_world);
    if (!screen) return false;
    TapScreen(*screen);
    return true;
}

void AutoPlayer::TapScreen(Vec2 _screen) {
    engine::PointerEvent down;
    down.type = engine::PointerEvent::Type::Down;
    down.screenPosition = _screen;
    engine::Input::PushPointer(down);
    pointerHeld = true;
    pointerAt = _screen;
}

void AutoPlayer::PressKey(engine::Key _key) {
    engine::Input::PushKey(_key, true);
    keyHeld = true;
    heldKey = _key;
}

void AutoPlayer::ReleaseHeld() {
    if (keyHeld) engine::Input::PushKey(heldKey, false);
    keyHeld = false;
    if (pointerHeld) {
        engine::PointerEvent up;
        up.type = engine::PointerEvent::Type::Up;
        up.screenPosition = pointerAt;
        engine::Input::PushPointer(up);
    }
    pointerHeld = false;
}

std::string AutoPlayer::Ending() const {
    if (sawTimerRunOut || BTimerHUD::TimerRunOut) return "time ran out";
    if (sawGameOver) return "all heroines fell";
    const BGirlSelectOverlay* overlay = BGirlSelectOverlay::Instance();
    if (overlay && overlay->gameObject().ActiveInHierarchy()) return "waiting at the heroine select";
    const BWorldMapDragger* dragger = BWorldMapDragger::Instance();
    if (!dragger && GetWorld().FindObjectOfType<BBootupFlowManager>()) return "still booting";
    if (!dragger && engine::SceneManager::ActiveSceneName() == SceneNames::Title) return "at the title";
    if (!dragger) return "not on the island";
    if (BWorldMapDragger::ScreenHidden) return "still opening the island";
    const GameState state = BattleManager::CurrentGameState();
    if (state == GameState::PreBattle || state == GameState::Battle || state == GameState::Limbo) return "in a battle";
    if (dragger->CurrentRoom && dragger->CurrentRoom->HoldsEnemy()) return "blocked by an enemy";
    return "still exploring";
}

AutoPlayer::Summary AutoPlayer::Tally() const {
    Summary summary;
    summary.roomsEntered = roomsEntered;
    summary.gold = gold;
    summary.bodyLoot = bodyLoot;
    summary.score = std::max(bestScore, PlayerManager::CurrentScore());
    summary.enemiesDefeated = enemiesDefeated;
    summary.stationsUsed = stationsUsed;
    summary.runs = runs;
    summary.ending = runs > 0 ? lastEnding : Ending();
    summary.secondsPlayed = static_cast<int>(engine::Time::UnscaledTime() - launchedAt);
    summary.level = runs > 0 ? lastLevel : PlayerManager::PowerLevel();
    summary.xp = runs > 0 ? lastXp : PlayerManager::XP();
    summary.best = runs > 0 ? lastBest : PlayerManager::BestScore();
    summary.billboardReady = BSponsorshipManager::CheckIfActive(BSponsorshipManager::billboardKey);
    summary.billboardRooms = billboardRooms;
    summary.purchases = purchases;
    summary.padPresses = padPresses;
    return summary;
}

std::string AutoPlayer::FormatSummary(const Summary& _summary) {
    return fmt::format(
        "bot: rooms entered {}, gold {}, loot from bodies {}, score {}, enemies defeated {}, stations used {}, runs {}, "
        "ended: {} after {} s, level {}, xp {}, best {}, purchases {}, pad presses {}, billboard {}, billboards {}",
        _summary.roomsEntered, _summary.gold, _summary.bodyLoot, _summary.score, _summary.enemiesDefeated,
        _summary.stationsUsed, _summary.runs, _summary.ending, _summary.secondsPlayed, _summary.level, _summary.xp,
        _summary.best, _summary.purchases, _summary.padPresses, _summary.billboardReady ? "ready" : "none", _summary.billboardRooms);
}

}  // namespace game
