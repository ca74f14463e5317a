#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/SkeletalAnimation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/tween/TweenHandle.h"
#include "game/core/GameEnums.h"
#include "game/util/BAudioManager.h"
#include "game/world/NavEnvSoundEffectsData.h"
#include "game/world/RoomNode.h"

namespace game {

// The heroine on the world map. The party object stands at the centre of the room on screen and
// carries the active heroine's character object as its child, so walking moves the party. It
// brings the heroine in behind a full-screen flash, walks her into each room the navigator moves
// to, starts the battle when an enemy waits there, walks her back to the centre after a won
// battle, swaps her when the player picks another heroine, and leads into the results when the
// run ends. It also plays the navigation music, the ambience, the footsteps and the stings.
class BPlayerNavParty : public engine::Component {
public:
    using Clip = BAudioManager::Clip;

    // Where a heroine's character object is loaded from, followed by her Alien name.
    static constexpr std::string_view CharacterPathPrefix = "Prefabs/Characters/Players/";
    // The full-screen transition, made from this template when the scene gives the party none.
    static constexpr std::string_view ScreenTransitionPath = "Prefabs/UI/HeroineTransition";
    // Keyed events on the run clips whose name contains this (any case) are footsteps.
    static constexpr std::string_view FootstepEventName = "footstep";

    // Set on creation; cleared once the heroine has been brought in. Refuses room moves.
    static inline bool FreezeInput = false;
    // A full-screen transition clip is playing: no room moves, no pause, no battle resumes.
    static inline bool InTovinAnimTransition = false;
    // Local height of every brought-in heroine under the party; -1 until the first one arrives.
    static inline float yPosForPC = -1.0f;

    // The live party, or null.
    static BPlayerNavParty* Instance() { return instance.Get(); }

    Clip gameplayMusic;
    Clip gameplayHurryupMusic;
    Clip gameplayAmbience;
    Clip victorySting;
    Clip gameoverSting;
    std::vector<Clip> roundStartVO;
    std::vector<Clip> roundEndVO;
    NavEnvSoundEffectsData effectsData;
    // The rig covering the screen, with the clips "Flash<Alien>", "FlashTovin" and "Empty".
    engine::Ref<engine::SkeletalAnimation> screenTransition;
    Clip screenTransitionInSound;
    Clip screenTransitionOutSound;
    engine::Ref<engine::AudioSource> ambienceSource;
    // How far below the party each heroine's object is placed when she is the first one brought in
    // (every later one then stands at the same height). Her template is built to stand on the
    // room's floor with exactly this offset.
    static constexpr float DefaultYOffset(Alien _alien) {
        switch (_alien) {
            case Alien::Cinderjack: return -150.0f;
            case Alien::Zipstreak: return -100.0f;
            case Alien::Voltcrag: return -90.0f;
            case Alien::None: break;
        }
        return 0.0f;
    }
    float voltcragYOffset = DefaultYOffset(Alien::Voltcrag);
    float cinderjackYOffset = DefaultYOffset(Alien::Cinderjack);
    float zipstreakYOffset = DefaultYOffset(Alien::Zipstreak);
    int footStepIndex = 0;
    // The heroine's character object; null before the first bring-in.
    engine::Ref<engine::GameObject> currentGirl;

    // Walks the party into _target: the run starts after _delay and takes _time seconds, and on
    // arrival _onComplete runs and a waiting enemy is fought. Only in Navigation or ObjectiveEvent;
    // a refused walk still reports its arrival on time, so the navigator never stays in motion.
    void MoveGirlsToNewRoom(std::shared_ptr<RoomNode> _target, bool _notReadjustMove, float _time, float _delay,
                            std::function<void()> _onComplete);
    // After a won battle: PostBattle, then Navigation, and a 0.5 s run back to the room centre.
    void MoveGirlToCenter();
    // Starts the navigation music (or its hurried form) when both clips are set.
    void PlayGameplayMusic(bool _hurryup);
    // The out-of-time or defeat text, the outgoing flash and the results. Nothing without a party.
    static void PlayTransitionIntoResults(bool _timerDeath);
    // The game-over sting of the live party, to run on the persistent scheduler.
    static engine::Routine WaitForPlayGameOverSting();
    // Destroys the transition object and lets go of the assets it held.
    static void CleanUpTransition();

    // The heroine's drawn body; null while she is not in the scene.
    engine::Renderer* HeroineMesh() const;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine Opening();
    engine::Routine waitforBringInAlien(Alien _alien);
    engine::Routine transitionToResults(bool _timerDeath);
    static engine::Routine GameOverSting(Clip _sting);

    void OnCharacterChange(Alien _alien);
    void StartBringIn(Alien _alien);
    // Plays the clip on the transition's first track with "Empty" queued behind it; null when
    // there is no transition or no such clip.
    std::shared_ptr<engine::TrackEntry> playScreenTransition(const std::string& _animName);
    void ShowTransition(bool _shown) const;
    void AdoptGirl(engine::GameObject& _girl);
    void ReleaseGirl();
    void OnFootstep();
    void PlayArrival();
    void PlayCinderjackMove() const;
    void PlayVictorySting();
    void PlayRandomLine(const std::vector<Clip>& _lines) const;
    float YOffsetOf(Alien _alien) const;
    engine::Vec2 CurrentRoomCentre() const;
    engine::SkeletalAnimation* GirlRig() const { return girlRig.Get(); }

    static inline engine::Ref<BPlayerNavParty> instance;

    engine::ScopedConnection characterChange;
    engine::RoutineHandle bringIn;
    engine::TweenHandle moveTween;
    engine::Ref<engine::SkeletalAnimation> girlRig;
    engine::EventToken footstepToken = 0;
    // Counts bring-ins: a load that finishes after a newer bring-in started is thrown away.
    std::uint64_t loadSerial = 0;
};

}  // namespace game
