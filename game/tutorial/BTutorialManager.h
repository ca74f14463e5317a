#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/tutorial/TutorialVisuals.h"

namespace engine {
class GameObject;
}

namespace game {

class BAgent;
class BPlayerAgent;
struct RoomNode;

// The tutorial: the scripted first play (walking under the swipe hand, the free attacks, stamina,
// blocking, the perfect block, looting) and the later one-time lessons (heroine swap, run timer,
// stun, charge attack, counter attack), plus the looting reminder. Lessons freeze the game, show a
// hint line, point with a hand or make a button glow, and switch the player's battle inputs on and
// off through the static control flags the battle and the HUD read.
//
// Whether a lesson was shown is static, saved with the progress record; a new game starts in the
// scripted first play with no lesson shown. The lessons run only where a gameplay scene holds a
// manager (Instance): a scene without one teaches nothing, and there the flags read as "shown"
// through IsRunning and the LessonDone rules, so nothing waits for a lesson that never comes.
class BTutorialManager : public engine::Component {
public:
    // Hint line fades, seconds of real time.
    static constexpr float fadeTextTime = TutorialVisuals::HintFadeTime;
    // How long a hint that waits for any press ignores presses (real time), so a press meant for
    // the fight does not dismiss it unread.
    static constexpr float preventSkipBufferTime = 1.0f;

    // ---- saved with the progress record
    // The scripted first-play sequence has not reached its hand-over yet.
    static inline bool InTutorial = true;
    static inline bool ShownCharacterSwap = false;
    static inline bool ShownTimer = false;
    static inline bool ShownStun = false;
    static inline bool ShownChargeAttackTutorial = false;
    static inline bool ShownCounterAttackTutorial = false;
    // Battles fought since the game began.
    static inline std::int32_t BattlesSinceStarted = 0;
    // Room entries outside the tutorial before the first heart shard is offered.
    static inline std::int32_t RoomsTillFirstHeartShard = 2;

    // ---- what the running lessons ask of the battle and the HUD; all clear while none runs
    static inline bool PauseStaminaFill = false;
    static inline bool ForceKeepBlockButtonHeldDown = false;
    // Every hit on the heroine counts as a perfect block.
    static inline bool ForcePerfectBlock = false;
    static inline bool InBlockTutorial = false;
    static inline bool InCounterAttackTutorial = false;
    static inline bool InStunTutorial = false;
    static inline bool InChargeAttackTutorial = false;
    static inline bool ChargeTutorialInputOverride = false;
    static inline bool ForceDisableAttack = false;
    static inline bool ForceDisableBlock = false;
    static inline bool AllowedToPause = true;
    // The heroine-swap lesson is on: the HUD portrait stays usable while the party's input is frozen.
    static inline bool InCharacterSwapTutorial = false;
    // Some battle input was pressed (the lessons wait for it).
    static inline bool InputPressed = false;
    // The attack input is down in battle (set by the input while attacking is allowed).
    static inline bool AttackInputPressed = false;
    // The block input is down in battle (set by the input while blocking is allowed).
    static inline bool BlockInputIsDown = false;

    // Clears every control flag a lesson may have set and the presses the lessons wait for (the
    // battle then plays with no lesson).
    static void ClearLessonControls();

    // The stages of the scripted first play, in order.
    enum class Stage {
        NotStarted, SetUp, Arrival, Swipe, BattleStart, BattleRunning, Attack, StaminaHint, FreeAttacks, Block,
        PerfectBlock, HandOver, Loot, LastSwipe, Done
    };
    // What the hint on screen asks of the player right now (the --bot follows it).
    enum class Ask { Nothing, Read, MoveOn, Attack, HoldAttack, Block, AnyInput, Loot, SwapHeroine };

    // ---- scene wiring, set by the template before the manager wakes up
    TutorialVisuals::Elements elements;
    // Localisation terms of the hint lines. A term with a "<term>/Keys" entry is shown with those
    // keys beside it when the device has no touch screen.
    std::string attackText = "Tutorial/Attack";
    std::string attackTakesStaminaText = "Tutorial/AttackTakesStamina";
    std::string blockText = "Tutorial/Block";
    std::string blockTakesStaminaText = "Tutorial/BlockTakesStamina";
    std::string alienSwitch = "Tutorial/AlienSwitch";
    std::string staminaExausted = "Tutorial/StaminaExhausted";
    std::string powerAttack = "Tutorial/PowerAttack";
    std::string keepHolding = "Tutorial/KeepHolding";
    std::string counterattack = "Tutorial/Counterattack";
    std::string block = "Tutorial/PerfectBlock";
    std::string swipeText = "Tutorial/Swipe";
    std::string lootText = "Tutorial/Loot";
    std::string timerText = "Tutorial/Timer";

    // While no tutorial runs in the scene its lessons are absent, and these rules read the
    // lesson flags as the game without a tutorial reads them.
    // The timer lesson no longer holds time pickups back: it has been shown, or there is no
    // tutorial to show it.
    static bool TimerLessonDone() { return ShownTimer || !Instance(); }
    // The charge lesson no longer holds the heroine's mods back: it has been shown, or there is no
    // tutorial to show it.
    static bool ChargeLessonDone() { return ShownChargeAttackTutorial || !Instance(); }
    // A well-timed block may count as perfect: the scripted first play is over, or no tutorial
    // runs it.
    static bool PerfectBlockAllowed() { return !IsRunning(); }

    // Battles won since the loot reminder was armed; -1 once the player has looted.
    int RoomsSinceLooted = 3;
    // A lesson refuses room moves.
    bool BlockMovement = false;

    // The live manager of the gameplay scene, or null.
    static BTutorialManager* Instance() { return instance.Get(); }
    // The scripted first play runs in this scene. Read instead of InTutorial: without a manager
    // the game plays as after the tutorial.
    static bool IsRunning() { return InTutorial && Instance() != nullptr; }
    // What the hint on screen asks; Nothing without a manager.
    static Ask Asking();

    // The run timer slid in for the first time in a visit and its lesson has not been shown.
    static void ShowTimerTutorial();
    // The heroine can counter-attack after a perfect block and that lesson has not been shown.
    static void PaueForCounterAttack();
    // The heroine-swap lesson; the navigation party waits for it to end. Ends at once without a
    // manager, and outside navigation (a heroine brought in mid-battle learns it later).
    static engine::Routine DoCharacterSwap();

    // Rooms still to walk under the swipe hand.
    int RoomsForHand() const { return roomsForHand; }
    // The scripted play still walks the player under the swipe hand.
    bool ShouldShowSwipeHand() const { return InTutorial && roomsForHand > 0; }
    Stage CurrentStage() const { return stage; }
    // A lesson holds the game frozen (time scale 0).
    bool HoldsFreeze() const { return holdsFreeze; }
    const TutorialVisuals& Visuals() const { return visuals; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    // ---- the scripted first play (BTutorialManagerScript.cpp)
    engine::Routine firstPlay();
    engine::Routine arrival();
    engine::Routine swipeLesson();
    engine::Routine attackLesson();
    engine::Routine freeAttackLesson();
    engine::Routine blockLesson();
    engine::Routine perfectBlockLesson();
    engine::Routine handOver();
    engine::Routine lastSwipe();
    void onEnteredNewRoom(std::shared_ptr<RoomNode> _room, bool _newRoom);
    void onPlayerCompletedAttack();
    void listenToSuccessfulAttacks(bool _listen);

    // ---- the later lessons (BTutorialManagerLessons.cpp)
    engine::Routine characterSwapLesson();
    engine::Routine timerLesson();
    engine::Routine stunLesson();
    engine::Routine chargeAttackLesson();
    engine::Routine counterAttackLesson();
    engine::Routine lootReminder();
    void watchForLessons();
    // The charge lesson gives up when the heroine select opens: it comes back in a later battle.
    void abortChargeLesson(const engine::Ref<BAgent>& _enemy);

    // ---- shared steps (BTutorialManager.cpp)
    // The stamina pointer: a hint at the stamina bar that waits for any battle press.
    engine::Routine pointToStamina(std::string _term, float _delay, std::function<void()> _postDelayAction);
    // Points at the last defeated enemy's body until it has nothing left to give.
    engine::Routine pointToLootBattle();
    // _seconds of real time, not counting pauses.
    engine::Routine waitRealtime(float _seconds);
    // Waits until _pressed holds (or the battle is over), keeping the battle buttons usable
    // meanwhile (a stun switches them off, and a frozen game would never switch them back on).
    engine::Routine waitForPress(std::function<bool()> _pressed);
    void freezeTime();
    void resumeTime();
    void showHint(const std::string& _term, Ask _ask);
    void hideHint();
    void setAsk(Ask _ask) { asking = _ask; }
    // What a hand points at: the stamina bar and the timer sideways, the rest from below.
    enum class PointTarget { Stamina, Timer, CharacterSwap, Loot };
    // Fades the hand in at its target (_world for the loot) and starts it pointing.
    void pointAt(TutorialVisuals::Hand _hand, PointTarget _target, engine::Vec2 _world = {});
    void hideHand(TutorialVisuals::Hand _hand);
    void hideHands();
    // Clears every control flag a lesson may have left set and gives the time scale back.
    void releaseControls();
    static BPlayerAgent* Heroine();
    static BAgent* Enemy();

    static inline engine::Ref<BTutorialManager> instance;

    TutorialVisuals visuals;
    Stage stage = Stage::NotStarted;
    Ask asking = Ask::Nothing;
    int roomsForHand = 2;
    int freeAttacks = 4;
    bool playerCompletedFirstAttack = false;
    // Room arrivals drive the swipe hand.
    bool useTouchCallbacks = false;
    // The manager listens to room arrivals.
    bool unregister = false;
    bool holdsFreeze = false;
    engine::ScopedConnection roomEntered;
    engine::ScopedConnection enemyDefeated;
    // The object of the enemy defeated last; it becomes its body.
    engine::Ref<engine::GameObject> lastDefeated;
    engine::Ref<BPlayerAgent> attackSource;
    engine::EventToken attackToken = 0;
    engine::RoutineHandle chargeRoutine;
};

}  // namespace game
