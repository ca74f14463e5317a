/*
 * Drives the walk between rooms and the opening of the gameplay scene. A move request that passes
 * IsMovingAllowed stores next and motionAxis, then moveToNextRoom starts the camera pan and the
 * heroine's walk side by side. The pan announces a new room before its first wait, and on arrival
 * updates CurrentRoom and fires the entered event; the end of the walk clears inMotion, which lets
 * the next request in. The opening first needs the generator's WorldGenerated flag, and holds
 * inMotion until a heroine is ready.
 */
#include "game/world/BWorldMapDragger.h"

#include <algorithm>
#include <functional>

#include "engine/core/World.h"
#include "engine/render/Camera2D.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/PointerRouter.h"
#include "game/core/BTimerHUD.h"
#include "game/core/BattleManager.h"
#include "game/core/PlayerManager.h"
#include "game/core/SaveLoadManager.h"
#include "game/tutorial/BTutorialManager.h"
#include "game/ui/BGiftOverlay.h"
#include "game/ui/BGirlSelectOverlay.h"
#include "game/ui/BPauseOverlay.h"
#include "game/ui/BScreenFade.h"
#include "game/util/BCoroutine.h"
#include "game/util/Utilities.h"
#include "game/world/BPlayerNavParty.h"
#include "game/world/PadCollect.h"
#include "game/world/BWorldMapGenerator.h"

namespace game {

namespace {

constexpr float HangSeconds = 2.0f;
constexpr float QuickFadeSeconds = 0.2f;
constexpr float CoveredPause = 0.05f;

bool HeroineAgentExists() {
    const auto agents = engine::World::Current().FindObjectsOfType<BattleCombatant>();
    return std::ranges::any_of(agents, [](const BattleCombatant* _agent) { return _agent->IsHeroine(); });
}

// The heroine picked in the heroine select, or the first unlocked one when no pick is known.
Alien ChosenHeroine() {
    // A selection counts only if that heroine is also unlocked. Otherwise the fixed order below
    // decides: with Zipstreak and Voltcrag unlocked, the result is Zipstreak.
    const BGirlSelectOverlay* picker = BGirlSelectOverlay::Instance();
    const Alien selected = picker ? picker->Selected : Alien::None;
    if (selected != Alien::None && PlayerManager::IsGirlUnlocked(selected)) return selected;
    for (Alien girl : {Alien::Cinderjack, Alien::Zipstreak, Alien::Voltcrag})
        if (PlayerManager::IsGirlUnlocked(girl)) return girl;
    return Alien::None;
}

}  // namespace

void BWorldMapDragger::Awake() {
    instance = this;
    inMotion = true;
    ScreenHidden = true;
    FakeHangTime = true;
    generator = gameObject().GetComponent<BWorldMapGenerator>();
    // Taking input needs the router: it moves the frame's events in at the start of every frame.
    GetWorld().System<engine::PointerRouter>();
}

void BWorldMapDragger::Start() { StartRoutine(OpeningSequence()); }

void BWorldMapDragger::OnDestroy() {
    // A newer navigator may already have taken the pointer, and it must keep it.
    if (instance == this) instance = nullptr;
    FakeHangTime = false;
}

engine::Vec2 BWorldMapDragger::CurrentRoomCentre() {
    if (const BWorldMapDragger* dragger = Instance(); dragger && dragger->CurrentRoom) return dragger->CurrentRoom->Center();
    const engine::Camera2D* camera = engine::Camera2D::Main();
    return camera ? camera->transform().GetPosition() : engine::Vec2{};
}

void BWorldMapDragger::RemoveEnemyFromCurrentRoom(const BattleCombatant& _enemy) {
    if (!CurrentRoom) return;
    std::erase_if(CurrentRoom->Enemies, [&](const engine::Ref<BattleCombatant>& _e) { return _e == &_enemy; });
}

void BWorldMapDragger::Update() {
    // The press is polled during a move too; the request is then refused by IsMovingAllowed.
    if (press.Poll(GetWorld())) RequestMoveRight();
    if (!inMotion) PadCollect::Poll(GetWorld());
}

bool BWorldMapDragger::IsMovingAllowed() const {
    const BTutorialManager* tutorial = BTutorialManager::Instance();
    // CurrentRoom is tested before HoldsEnemy is called through it, and a true result assures both
    // request methods of a current room.
    return !inMotion && !BPlayerNavParty::FreezeInput && !BPlayerNavParty::InTovinAnimTransition &&
           !BPauseOverlay::IsPaused && !BTimerHUD::TimerRunOut && !Utilities::WatchingAd &&
           BattleManager::CurrentGameState() == GameState::Navigation && CurrentRoom &&
           !(tutorial && tutorial->BlockMovement) && !CurrentRoom->HoldsEnemy() && !BGiftOverlay::IsGiftOverlayOpen;
}

bool BWorldMapDragger::RequestMoveRight() {
    if (!IsMovingAllowed() || !CurrentRoom->Right) return false;
    next = CurrentRoom->Right;
    motionAxis = {1.0f, 0.0f};
    moveToNextRoom();
    return true;
}

bool BWorldMapDragger::RequestMoveTo(std::shared_ptr<RoomNode> _target) {
    if (!IsMovingAllowed() || !_target) return false;
    const engine::Vec2 delta = _target->Center() - CurrentRoom->Center();
    // Reduces the way to a sign per axis: a target one room right and one down gives {1, -1}. The
    // pan moves vertically only when the y part is not 0.
    motionAxis = {delta.x > 0 ? 1.0f : delta.x < 0 ? -1.0f : 0.0f, delta.y > 0 ? 1.0f : delta.y < 0 ? -1.0f : 0.0f};
    next = std::move(_target);
    moveToNextRoom();
    return true;
}

void BWorldMapDragger::moveToNextRoom() {
    inMotion = true;
    // The pan runs up to its first wait at once: the new room's content exists before the walk.
    StartRoutine(moveCamToRoom(next));
    const engine::Ref<BWorldMapDragger> self(this);
    std::function<void()> arrived = [self] {
        if (self) self->inMotion = false;
    };
    if (BPlayerNavParty* party = BPlayerNavParty::Instance()) {
        // The comparison still sees the old room, because the pan changes CurrentRoom only after
        // its wait. It is false for a move to the room already shown.
        party->MoveGirlsToNewRoom(next, next != CurrentRoom, walkTime, walkDelay, std::move(arrived));
        return;
    }
    // Nobody walks: the arrival is reported on time.
    BCoroutine::WaitAndPerform(std::move(arrived), walkTime + walkDelay);
}

engine::Routine BWorldMapDragger::moveCamToRoom(std::shared_ptr<RoomNode> _room) {
    if (engine::Camera2D* camera = engine::Camera2D::Main()) {
        const engine::Vec2 target = _room->Center();
        engine::TweenMoveX(camera->transform(), target.x, tweenTime).SetEase(engine::Ease::OutCubic);
        if (motionAxis.y != 0.0f) engine::TweenMoveY(camera->transform(), target.y, tweenTime).SetEase(engine::Ease::OutCubic);
    }
    motionAxis = {};
    // A move to the room already shown only recentres the camera: no event fires and nothing is
    // marked.
    if (_room == CurrentRoom) co_return;
    // Decided before the wait and kept, so both events of one move agree on whether the room is
    // new.
    const bool newRoom = next && !WasEntered(*next);
    if (newRoom) HandleBeforeEnteredNewRoom.Invoke(_room, true);
    co_await engine::WaitSeconds(tweenTime);
    // The pan ends after 1 s, whereas without a party the arrival comes at 1 + 0.5 = 1.5 s, so the
    // entered handlers then run while inMotion still refuses moves. CurrentRoom changes first so
    // that they see the new room.
    CurrentRoom = _room;
    if (newRoom) MarkEntered(*CurrentRoom);
    HandleEnteredNewRoom.Invoke(CurrentRoom, newRoom);
}

engine::Routine BWorldMapDragger::OpeningSequence() {
    const auto worldGenerated = [] { return BWorldMapGenerator::WorldGenerated; };
    co_await engine::WaitUntil(worldGenerated);
    // Whether this is a first play is decided as the island opens: a pick made during the hang
    // below must still be made the active heroine.
    const bool anyHeroineUnlocked = PlayerManager::NumberofGirlUnlocked() > 0;
    if (generator && generator->Rooms()) CurrentRoom = generator->Rooms()->Head();
    if (CurrentRoom) MarkEntered(*CurrentRoom);
    co_await engine::WaitSeconds(HangSeconds);

    FakeHangTime = false;
    BScreenFade::StartFadeToBlack(QuickFadeSeconds, false, {}, 1.0f);
    co_await engine::WaitRealtime(QuickFadeSeconds);
    // The launcher is switched off between the two fades, so its removal is hidden by the black
    // screen.
    if (launcher) launcher->SetActive(false);
    co_await engine::WaitRealtime(CoveredPause);
    BScreenFade::StartFadeToClear(QuickFadeSeconds, false, {}, 1.0f);
    co_await engine::WaitRealtime(QuickFadeSeconds);

    // On a first play the opening waits for a heroine to be unlocked and saves the choice;
    // otherwise it waits for her combatant to exist. Moves are let in only afterwards.
    if (!anyHeroineUnlocked) {
        const auto unlocked = [] { return PlayerManager::NumberofGirlUnlocked() > 0; };
        co_await engine::WaitUntil(unlocked);
        PlayerManager::SetActiveGirl(ChosenHeroine());
        SaveLoadManager::Save();
    } else {
        co_await engine::NextFrame{};
        co_await engine::WaitUntil(HeroineAgentExists);
    }
    inMotion = false;
    ScreenHidden = false;
}

bool BWorldMapDragger::WasEntered(const RoomNode& _room) const {
    // A room without a Handle has no id to remember, so it counts as not entered.
    return _room.Handle && enteredRoom.contains(_room.Handle->GetInstanceID());
}

void BWorldMapDragger::MarkEntered(const RoomNode& _room) {
    if (_room.Handle) enteredRoom.insert(_room.Handle->GetInstanceID());
}

}  // namespace game
