/*
 * Drives the heroine's object, the screen transition and the navigation sounds through routines,
 * tweens and animation events. Opening waits for the map, then listens for character changes, each
 * of which restarts the bring-in routine. Room walks move the party itself and hand over to the
 * battle on arrival, while the results sequence reuses the same transition rig and then destroys
 * it. The static input and transition flags are shared with the rest of the game, so each path
 * that raises one has to lower it again.
 */
#include "game/world/BPlayerNavParty.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/render/Camera2D.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Templates.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenSystem.h"
#include "game/battle/BEffectsPool.h"
#include "game/core/BTimerHUD.h"
#include "game/core/BattleManager.h"
#include "game/core/PlayerManager.h"
#include "game/core/SceneNames.h"
#include "game/mods/BIdleEarnMod.h"
#include "game/tutorial/BTutorialManager.h"
#include "game/ui/BEmptySceneDebug.h"
#include "game/ui/BGirlPortraitHUD.h"
#include "game/ui/BGirlSelectOverlay.h"
#include "game/ui/BResultsOverlay.h"
#include "game/util/BCoroutine.h"
#include "game/world/BWorldMapDragger.h"
#include "game/world/BWorldMapGenerator.h"
#include "game/world/EnvironmentManager.h"

namespace game {

namespace {

using engine::Vec2;

constexpr float OffScreenMargin = 300.0f;
constexpr float FirstLoadPause = 2.0f;
// Share of the flash that plays before the music starts: with a 2 s clip the music comes in after
// 1.74 s.
constexpr float MusicStartShare = 0.87f;
constexpr float SwapSlideSeconds = 0.2f;
constexpr float WalkBackSeconds = 0.5f;
constexpr float ResultsLeadIn = 1.75f;
constexpr float AmbienceVolume = 0.4f;
constexpr float AmbienceUnderMusic = 0.1f;
constexpr float AmbienceDuckSeconds = 0.25f;
constexpr float MusicVolume = 0.7f;
constexpr float TransitionSoundVolume = 0.25f;
constexpr float CinderjackMoveVolume = 0.8f;
constexpr const char* EmptyClip = "Empty";
constexpr const char* ResultsClip = "FlashTovin";

std::string AlienName(Alien _alien) {
    switch (_alien) {
        case Alien::Cinderjack: return "Cinderjack";
        case Alien::Zipstreak: return "Zipstreak";
        case Alien::Voltcrag: return "Voltcrag";
        case Alien::None: break;
    }
    return "None";
}

bool IsRunClip(const std::string& _clip) { return _clip == "RunStart" || _clip == "Run" || _clip == "RunStop"; }

bool IsFootstep(const std::string& _event) {
    std::string lower(_event);
    // The cast to unsigned char matters because tolower is undefined for negative char values.
    // FootstepEventName itself must stay in lower case, or nothing would match.
    std::ranges::transform(lower, lower.begin(), [](unsigned char _c) { return static_cast<char>(std::tolower(_c)); });
    return lower.find(BPlayerNavParty::FootstepEventName) != std::string::npos;
}

float Length(const BAudioManager::Clip& _clip) { return _clip ? static_cast<float>(_clip->Length()) : 0.0f; }

void PlayOnce(const BAudioManager::Clip& _clip, float _volume, float _pitch = 1.0f) {
    // A missing clip is simply silent, and the audio manager is not touched for it.
    if (_clip) BAudioManager::Instance()->CreateAndPlayAudio(_clip, false, _volume, _pitch);
}

// The world x of the screen's left edge.
float ScreenLeftEdge(float _fallbackCentreX) {
    if (const engine::Camera2D* camera = engine::Camera2D::Main()) return camera->ScreenToWorld({0.0f, 0.0f}).x;
    // With no main camera the edge is taken as half the design width to the left of the given
    // centre.
    return _fallbackCentreX - engine::Camera2D::DesignWidth * 0.5f;
}

void SetPortraitPCIsMoving(bool _moving) {
    if (BGirlPortraitHUD* portrait = BGirlPortraitHUD::Instance()) portrait->PCIsMoving = _moving;
}

}  // namespace

void BPlayerNavParty::Awake() {
    instance = this;
    // Frozen already in Awake, before Start launches the opening, so no room move slips in before
    // the heroine is there.
    FreezeInput = true;
    if (!screenTransition && engine::Templates::Exists(ScreenTransitionPath))
        if (engine::GameObject* made = engine::Templates::Instantiate(ScreenTransitionPath))
            screenTransition = made->GetComponentInChildren<engine::SkeletalAnimation>(true);
}

void BPlayerNavParty::Start() { StartRoutine(Opening()); }

void BPlayerNavParty::OnDestroy() {
    // The connection goes first, so a character change can no longer start a bring-in on a party
    // that is being torn down.
    characterChange.Reset();
    ReleaseGirl();
    // The shared flags are reset only by the registered party; if another has taken its place,
    // that one's freeze must stay.
    if (instance == this) {
        instance = nullptr;
        FreezeInput = false;
        // A transition cut short by the scene going away would otherwise block the next scene.
        InTovinAnimTransition = false;
    }
}

engine::Routine BPlayerNavParty::Opening() {
    if (screenTransition) {
        screenTransition->SetAnimation(0, EmptyClip, true);
        ShowTransition(false);
    }
    const auto environment = EnvironmentManager::CurrentEnvironment;
    if (environment != EnvironmentManager::EnvironmentType::Interior &&
        environment != EnvironmentManager::EnvironmentType::Exterior)
        engine::Log::Warning("Something went wrong! No nav music will play.");

    // Both waits come before CurrentRoomCentre is read, since the party is placed by the room that
    // the dragger holds once the map exists.
    const auto worldGenerated = [] { return BWorldMapGenerator::WorldGenerated; };
    engine::WaitUntil generated(worldGenerated);
    co_await generated;
    const auto hanging = [] { return BWorldMapDragger::FakeHangTime; };
    engine::WaitWhile hangOver(hanging);
    co_await hangOver;

    // The party stands where the room on screen is; the heroine stands in the party.
    transform().SetPosition(CurrentRoomCentre());
    const engine::Ref<BPlayerNavParty> self(this);
    characterChange = engine::ScopedConnection(PlayerManager::HandleCharacterChange, [self](Alien _alien) {
        if (self) self->OnCharacterChange(_alien);
    });
    // With a heroine already active she is brought in right away; otherwise the party waits for
    // the connection above to report the player's choice.
    if (PlayerManager::NumberofGirlUnlocked() > 0 && PlayerManager::GetActiveAlien() != Alien::None)
        StartBringIn(PlayerManager::GetActiveAlien());
    // Ambience belongs to a fresh run, with the score still at zero; PlayGameplayMusic later turns
    // it down.
    if (PlayerManager::CurrentScore() == 0)
        ambienceSource = BAudioManager::Instance()->PlayAmbience(gameplayAmbience, AmbienceVolume);
    BIdleEarnMod::WaitForBringIn = true;
}

void BPlayerNavParty::OnCharacterChange(Alien _alien) { StartBringIn(_alien); }

void BPlayerNavParty::StartBringIn(Alien _alien) {
    // A newer choice replaces a bring-in still under way; its load, if any, is thrown away.
    StopRoutine(bringIn);
    ++loadSerial;
    bringIn = StartRoutine(waitforBringInAlien(_alien));
}

// Serves both the first heroine and a swap. A swap flashes first and loads behind the flash; a
// first heroine is loaded off screen and, on a fresh run, flashed in afterwards. A first heroine
// in a run that already has a score appears without flash or music.
engine::Routine BPlayerNavParty::waitforBringInAlien(Alien _alien) {
    const Vec2 centre = CurrentRoomCentre();
    // With the screen's left edge at -960 she waits at -1260, out of sight until the steps below
    // place her.
    const float offScreenX = ScreenLeftEdge(centre.x) - OffScreenMargin;
    const bool swap = currentGirl != nullptr;
    const std::string animName = "Flash" + AlienName(_alien);
    std::shared_ptr<engine::TrackEntry> transition;

    if (swap) {
        transition = playScreenTransition(animName);
        PlayRandomLine(roundStartVO);
        // The old heroine is removed halfway through the clip, for example 0.5 s into a 1 s flash.
        // Without a clip the wait is zero.
        co_await engine::WaitSeconds(transition ? transition->Duration() * 0.5f : 0.0f);
        ReleaseGirl();
        engine::SceneManager::UnloadUnusedAssets();
        engine::SceneManager::CollectGarbage();
    }

    const std::uint64_t serial = loadSerial;
    // Shared rather than local, because the load callback can still run after this routine has
    // been stopped and its locals are gone.
    const auto loadFinished = std::make_shared<bool>(false);
    const engine::Ref<BPlayerNavParty> self(this);
    engine::Templates::InstantiateAsync(
        std::string(CharacterPathPrefix) + AlienName(_alien),
        [self, serial, loadFinished](engine::GameObject* _girl) {
            // If this load carries serial 3 and a newer choice has raised loadSerial to 4, the
            // object that arrives is destroyed instead of adopted.
            if (!self || self->loadSerial != serial) {
                // The party is gone, or a newer bring-in took over: this heroine is not wanted.
                if (_girl) engine::Destroy(_girl);
                return;
            }
            *loadFinished = true;
            if (_girl) self->AdoptGirl(*_girl);
        },
        &transform());
    const auto loaded = [loadFinished] { return *loadFinished; };
    engine::WaitUntil loadWait(loaded);
    co_await loadWait;
    // The callback sets the flag even when the load gave no object, so the wait ends and the
    // failure shows up here as a null heroine.
    engine::GameObject* girl = currentGirl.Get();
    if (!girl) {
        engine::Log::Error("no character for heroine {}", AlienName(_alien));
        // Input is released on failure too; otherwise the map would stay locked with nobody to
        // bring in.
        FreezeInput = false;
        co_return;
    }
    BGirlSelectOverlay::CloseIfCallerWillClose();

    // Read before the later waits, so position and game state are both decided from the same
    // answer.
    const bool midstOfBattle = BattleManager::CurrentGameState() == GameState::Limbo;
    // The first heroine fixes the height for all later ones. If her template has local y 0 and she
    // is Zipstreak, the value becomes -100, and Cinderjack then also stands at -100 rather than
    // -150. Being static, it outlasts this party.
    if (yPosForPC == -1.0f) yPosForPC = girl->transform().localPosition.y + YOffsetOf(_alien);
    girl->transform().localPosition.y = yPosForPC;
    girl->transform().SetPosition({offScreenX, girl->transform().GetPosition().y});

    const bool freshRun = PlayerManager::CurrentScore() == 0;
    // Only a fresh run's first heroine gets the pause, the flash and the start of the music. The
    // routine goes on at the clip's midpoint, so she is placed while the flash is still playing.
    if (!swap && freshRun) {
        co_await engine::WaitSeconds(FirstLoadPause);
        transition = playScreenTransition(animName);
        PlayRandomLine(roundStartVO);
        const float duration = transition ? transition->Duration() : 0.0f;
        BCoroutine::WaitAndPerform(
            [self] {
                if (self) self->PlayGameplayMusic(false);
            },
            duration * MusicStartShare);
        co_await engine::WaitSeconds(duration * 0.5f);
    }

    // During a battle she stands left of centre by the same offset that MoveGirlsToNewRoom uses
    // for rooms with an enemy.
    const float targetX = centre.x - (midstOfBattle ? BWorldMapGenerator::AgentOffset() : 0.0f);
    if (swap) {
        engine::TweenMoveX(girl->transform(), targetX, SwapSlideSeconds).SetEase(engine::Ease::InOutQuad).SetUnscaled();
    } else {
        girl->transform().SetPosition({targetX, girl->transform().GetPosition().y});
    }
    // Real time matches the unscaled slide, so both last 0.2 s even when game time is slowed or
    // stopped.
    co_await engine::WaitRealtime(SwapSlideSeconds);

    // A swap in the middle of a battle must leave the battle's state alone.
    if (!midstOfBattle) BattleManager::SetCurrentGameState(GameState::Navigation);

    // The rig is checked as well as the entry, because CleanUpTransition can destroy it while this
    // routine waits.
    const auto transitionOver = [this, transition] {
        return !transition || !screenTransition || transition->IsComplete() || transition->IsEnded();
    };
    engine::WaitUntil transitionWait(transitionOver);
    co_await transitionWait;
    ShowTransition(false);

    // The swap lesson needs two unlocked heroines to make sense. The routine waits for it to
    // finish before it lifts the freeze.
    if (!BTutorialManager::ShownCharacterSwap && PlayerManager::NumberofGirlUnlocked() >= 2) {
        const engine::RoutineHandle lesson = StartRoutine(BTutorialManager::DoCharacterSwap());
        engine::WaitFor lessonWait(lesson);
        co_await lessonWait;
    }
    FreezeInput = false;
}

std::shared_ptr<engine::TrackEntry> BPlayerNavParty::playScreenTransition(const std::string& _animName) {
    engine::SkeletalAnimation* rig = screenTransition.Get();
    if (!rig || !rig->HasClip(_animName)) {
        engine::Log::Warning("no screen transition clip '{}'", _animName);
        return nullptr;
    }
    ShowTransition(true);
    std::shared_ptr<engine::TrackEntry> entry = rig->SetAnimation(0, _animName, false);
    // Raised after SetAnimation: should that call end an earlier flash, whose End handler lowers
    // the flag, the new flash still leaves it up.
    InTovinAnimTransition = true;
    // Ending without completing (replaced, cleared) also ends the transition.
    entry->Complete.Add([](engine::TrackEntry&) { InTovinAnimTransition = false; });
    entry->End.Add([](engine::TrackEntry&) { InTovinAnimTransition = false; });
    // "FlashTovin" gets the outgoing sound, while a heroine's clip such as "FlashZipstreak" gets
    // the incoming one.
    const bool outgoing = _animName.find("Tovin") != std::string::npos;
    PlayOnce(outgoing ? screenTransitionOutSound : screenTransitionInSound, TransitionSoundVolume);
    rig->AddAnimation(0, EmptyClip, true, 0.0f);
    return entry;
}

void BPlayerNavParty::ShowTransition(bool _shown) const {
    if (engine::SkeletalAnimation* rig = screenTransition.Get()) rig->gameObject().SetActive(_shown);
}

void BPlayerNavParty::AdoptGirl(engine::GameObject& _girl) {
    // Any previous heroine is let go first, so there is never more than one adopted object and one
    // footstep handler.
    ReleaseGirl();
    currentGirl = &_girl;
    girlRig = _girl.GetComponentInChildren<engine::SkeletalAnimation>(true);
    if (engine::SkeletalAnimation* rig = girlRig.Get()) {
        const engine::Ref<BPlayerNavParty> self(this);
        // The token is kept so that ReleaseGirl can remove exactly this handler from the rig.
        footstepToken = rig->KeyedEvent.Add([self](engine::TrackEntry& _entry, const engine::ClipEvent& _event) {
            if (self && IsRunClip(_entry.AnimationName()) && IsFootstep(_event.name)) self->OnFootstep();
        });
    }
}

void BPlayerNavParty::ReleaseGirl() {
    // The handler is taken off before the object is destroyed. With no heroine each step is
    // skipped, so calling this again does no harm.
    if (engine::SkeletalAnimation* rig = girlRig.Get()) rig->KeyedEvent.Remove(footstepToken);
    girlRig = nullptr;
    if (engine::GameObject* girl = currentGirl.Get()) engine::Destroy(girl);
    currentGirl = nullptr;
}

void BPlayerNavParty::MoveGirlsToNewRoom(std::shared_ptr<RoomNode> _target, bool, float _time, float _delay,
                                         std::function<void()> _onComplete) {
    const GameState state = BattleManager::CurrentGameState();
    if (!_target || (state != GameState::Navigation && state != GameState::ObjectiveEvent)) {
        // A refused walk with a time of 0.5 and a delay of 0.2 calls back after 0.7 s, just when a
        // real one would have arrived.
        BCoroutine::WaitAndPerform(std::move(_onComplete), _time + _delay);
        return;
    }
    SetPortraitPCIsMoving(true);
    // Settled at departure and captured below, so the stopping point and the decision to fight
    // always agree.
    const bool enemiesInRoom = _target->HoldsEnemy();
    Vec2 destination = _target->Center();
    if (enemiesInRoom) destination.x -= BWorldMapGenerator::AgentOffset();

    const float currentX = transform().GetPosition().x;
    float& facing = transform().localScale.x;
    // The sign of the x scale mirrors the party. Taking abs first keeps its size and makes the
    // result independent of the way it faced before: 1 becomes -1 for a walk to the left, and -1
    // stays -1. With equal x the facing is kept.
    if (destination.x < currentX) facing = -std::abs(facing);
    else if (destination.x > currentX) facing = std::abs(facing);

    if (engine::SkeletalAnimation* rig = GirlRig()) {
        rig->ClearTrack(0);
        // The run clip gets the same delay as the tween, so her legs start when the party does.
        rig->AddAnimation(0, "Run", true, _delay);
    }
    // Two tweens on the same transform would fight over its position, so the earlier walk is
    // dropped.
    moveTween.Kill();
    const engine::Ref<BPlayerNavParty> self(this);
    moveTween = engine::TweenMove(transform(), destination, _time)
                    .SetEase(engine::Ease::InSine)
                    .SetDelay(_delay)
                    .OnComplete([self, enemiesInRoom, onComplete = std::move(_onComplete)] {
                        if (!self) return;
                        SetPortraitPCIsMoving(false);
                        // The caller hears of the arrival before the battle begins, so its own
                        // bookkeeping for the move is done by the time StartBattle runs.
                        if (onComplete) onComplete();
                        self->PlayArrival();
                        if (enemiesInRoom) BattleManager::StartBattle(false);
                        if (PlayerManager::GetActiveAlien() == Alien::Cinderjack) self->PlayCinderjackMove();
                    });
}

void BPlayerNavParty::MoveGirlToCenter() {
    SetPortraitPCIsMoving(true);
    // The state passes through PostBattle and ends in Navigation, one of the two states in which
    // MoveGirlsToNewRoom accepts a walk.
    BattleManager::SetCurrentGameState(GameState::PostBattle);
    BattleManager::SetCurrentGameState(GameState::Navigation);
    if (engine::SkeletalAnimation* rig = GirlRig()) {
        rig->SetAnimation(0, "RunStart", false);
        rig->AddAnimation(0, "Run", true, 0.0f);
    }
    if (PlayerManager::GetActiveAlien() == Alien::Cinderjack) PlayCinderjackMove();
    moveTween.Kill();
    const engine::Ref<BPlayerNavParty> self(this);
    moveTween = engine::TweenMove(transform(), CurrentRoomCentre(), WalkBackSeconds)
                    .SetEase(engine::Ease::InSine)
                    .OnComplete([self] {
                        if (!self) return;
                        self->PlayArrival();
                        SetPortraitPCIsMoving(false);
                    });
    // The sting starts together with the run back, not on arrival.
    PlayVictorySting();
}

void BPlayerNavParty::PlayArrival() {
    if (engine::SkeletalAnimation* rig = GirlRig()) {
        rig->SetAnimation(0, "RunStop", false);
        rig->AddAnimation(0, "Idle", true, 0.0f);
    }
}

void BPlayerNavParty::PlayCinderjackMove() const {
    // The random pitch, up to 10% either way, keeps repeated moves from sounding identical.
    PlayOnce(effectsData.cinderjackMove, CinderjackMoveVolume, engine::Random::Range(0.9f, 1.1f));
}

void BPlayerNavParty::PlayVictorySting() {
    BAudioManager* audio = BAudioManager::Instance();
    audio->AdjustMusicVolume(0.35f, 0.15f);
    PlayOnce(victorySting, 0.55f);
    // The music comes back before the sting has ended: for a 3 s sting the call is made after 1.2
    // s. Without a sting the length is 0 and the volume is restored with no delay.
    BCoroutine::WaitAndPerform([] { BAudioManager::Instance()->AdjustMusicVolume(MusicVolume, 1.0f); },
                               Length(victorySting) * 0.4f);
}

void BPlayerNavParty::OnFootstep() {
    const auto& steps = effectsData.voltcragFootSteps;
    // Only Voltcrag and Zipstreak have a sound per step. Cinderjack is heard once per move through
    // PlayCinderjackMove instead. The index below moves on for every heroine: with three clips it
    // runs 0, 1, 2, 0.
    switch (PlayerManager::GetActiveAlien()) {
        case Alien::Voltcrag:
            if (!steps.empty())
                PlayOnce(steps[static_cast<std::size_t>(footStepIndex) % steps.size()], 0.5f,
                         engine::Random::Range(1.05f, 1.15f));
            break;
        case Alien::Zipstreak: PlayOnce(effectsData.zipstreakMove, 0.2f, engine::Random::Range(0.95f, 1.05f)); break;
        case Alien::Cinderjack:
        case Alien::None: break;
    }
    // Without Voltcrag's list there is nothing to cycle through.
    footStepIndex = steps.empty() ? 0 : (footStepIndex + 1) % static_cast<int>(steps.size());
}

void BPlayerNavParty::PlayGameplayMusic(bool _hurryup) {
    // Both clips must be set even though only one is played.
    if (!gameplayMusic || !gameplayHurryupMusic) return;
    BAudioManager::Instance()->PlayMusic(_hurryup ? gameplayHurryupMusic : gameplayMusic, nullptr, 0.0f, MusicVolume, 0);
    engine::AudioSource* ambience = ambienceSource.Get();
    if (!ambience || !ambience->IsPlaying()) return;
    // The tween may outlive the audio source, so it holds a Ref and checks it on each access
    // instead of keeping the raw pointer.
    const engine::Ref<engine::AudioSource> bed(ambience);
    engine::TweenSystem::Current()
        .To<float>(
            ambience, [bed] { return bed ? bed->volume : 0.0f; },
            [bed](float _volume) {
                if (bed) bed->volume = _volume;
            },
            AmbienceUnderMusic, AmbienceDuckSeconds)
        .SetEase(engine::Ease::Linear)
        .SetUnscaled();
}

void BPlayerNavParty::PlayTransitionIntoResults(bool _timerDeath) {
    // The routine runs on the party itself, since it needs the party's rig, voice lines and
    // heroine.
    if (BPlayerNavParty* party = Instance()) party->StartRoutine(party->transitionToResults(_timerDeath));
}

// Shows the text, waits 1.75 s, then starts the outgoing flash. The results open at the flash's
// midpoint, so the change of screen happens behind it, and the heroine is hidden right after.
engine::Routine BPlayerNavParty::transitionToResults(bool _timerDeath) {
    if (_timerDeath) BEffectsPool::CreateOutOfTimeText();
    else BEffectsPool::CreateDefeatText();
    co_await engine::WaitSeconds(ResultsLeadIn);
    const std::shared_ptr<engine::TrackEntry> transition = playScreenTransition(ResultsClip);
    PlayRandomLine(roundEndVO);
    // The rig has to last until the clip completes, which is after the results have opened. With
    // no clip there is nothing to wait for and the cleanup runs at once.
    if (transition) transition->Complete.Add([](engine::TrackEntry&) { CleanUpTransition(); });
    else CleanUpTransition();
    co_await engine::WaitSeconds(transition ? transition->Duration() * 0.5f : 0.0f);
    if (BResultsOverlay* results = BResultsOverlay::Instance()) results->gameObject().SetActive(true);
    else BEmptySceneDebug::GoToScene(SceneNames::Title, true);
    if (engine::GameObject* girl = currentGirl.Get()) girl->SetActive(false);
}

engine::Routine BPlayerNavParty::WaitForPlayGameOverSting() {
    BPlayerNavParty* party = Instance();
    // The clip is handed over by value and GameOverSting is static, so the sting can play on after
    // the party is destroyed. With no party it gets a null clip and plays nothing.
    return GameOverSting(party ? party->gameoverSting : nullptr);
}

engine::Routine BPlayerNavParty::GameOverSting(Clip _sting) {
    co_await engine::WaitSeconds(0.25);
    // The volume is set to zero while the music is paused, so it is silent when unpaused below.
    // For a 2 s sting that happens after 1.4 s.
    BAudioManager::Instance()->PauseMusic(true, 0);
    BAudioManager::Instance()->AdjustMusicVolume(0.0f, 0.0f, 0);
    PlayOnce(_sting, 0.65f);
    co_await engine::WaitSeconds(Length(_sting) * 0.7f);
    BAudioManager::Instance()->PauseMusic(false, 0);
    // The music is brought back, quietly at 0.2, only if the run is really over: all heroines dead
    // or the time run out.
    if (PlayerManager::AreAllGirlsDead() || BTimerHUD::TimerRunOut)
        BAudioManager::Instance()->AdjustMusicVolume(0.2f, 0.3f, 0);
}

void BPlayerNavParty::CleanUpTransition() {
    BPlayerNavParty* party = Instance();
    if (!party) return;
    if (engine::SkeletalAnimation* rig = party->screenTransition.Get()) engine::Destroy(&rig->gameObject());
    // With the reference cleared, later calls to playScreenTransition return null and
    // ShowTransition does nothing.
    party->screenTransition = nullptr;
    engine::SceneManager::UnloadUnusedAssets();
}

engine::Renderer* BPlayerNavParty::HeroineMesh() const {
    const engine::GameObject* girl = currentGirl.Get();
    return girl ? girl->GetComponentInChildren<engine::Renderer>() : nullptr;
}

void BPlayerNavParty::PlayRandomLine(const std::vector<Clip>& _lines) const {
    // An empty list has no valid index to draw, so it is left before the random pick.
    if (_lines.empty()) return;
    PlayOnce(_lines[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(_lines.size())))], 1.0f);
}

float BPlayerNavParty::YOffsetOf(Alien _alien) const {
    switch (_alien) {
        case Alien::Cinderjack: return cinderjackYOffset;
        case Alien::Zipstreak: return zipstreakYOffset;
        case Alien::Voltcrag: return voltcragYOffset;
        case Alien::None: break;
    }
    return 0.0f;
}

Vec2 BPlayerNavParty::CurrentRoomCentre() const {
    if (const BWorldMapDragger* dragger = BWorldMapDragger::Instance(); dragger && dragger->CurrentRoom)
        return dragger->CurrentRoom->Center();
    // With no dragger or no current room the party counts its own position as the centre, so a
    // walk back to it goes nowhere.
    return transform().GetPosition();
}

}  // namespace game
