#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/input/Input.h"
#include "game/core/GameEnums.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace game {

class BAgent;
class BLootable;

// The --bot autoplayer: goes through the boot (skipping the movie and the splashes, accepting the
// agreement) and plays the island the way a player would, through key and pointer events
// pushed into engine::Input, and decides from what the game shows. It picks the first heroine it
// may when the heroine select asks, taps the coins, bodies and stations of the room, says yes to a
// station's offer, and moves on with the right-arrow key. In battle it strikes with J (pressing
// again inside the combo window), holds K to block when the enemy's wind-up is about to land, and
// rests when stamina runs low. While a tutorial hint is up it reads it for a moment and then does
// what it asks (strike, hold block, hold attack, press anything, open the heroine switch), and
// leaves the game alone while a hint only asks to be read. On the results screen it takes the free
// gift when one is offered, opens every gift, and once the screen has settled goes to the
// workbench, buys what it can by a fixed shopping list (ShoppingList) and plays again, run after
// run. Every decision depends only on the game's state, so a seeded run repeats. Lives on the
// persistent manager object, so it outlives scene changes.
class AutoPlayer : public engine::Component {
public:
    // Real seconds an overlay must have been showing before the bot answers it (its slide-in).
    static constexpr float OverlaySettleSeconds = 1.0f;
    // Frames between two actions, so each one has taken effect before the next is chosen.
    static constexpr int FramesBetweenActions = 6;
    // The block goes up when an enemy's wind-up is this close to landing (seconds)...
    static constexpr float BlockLeadSeconds = 0.3f;
    // ...and no new strike starts when it is this close, so the heroine is free to block.
    static constexpr float StrikeCutoffSeconds = 0.7f;
    // Frames between attack presses: fast enough to land inside every combo window.
    static constexpr int FramesBetweenStrikes = 5;
    // Stamina the heroine keeps in reserve, so a strike never empties her bar into a stun.
    static constexpr float StaminaReserve = 9.0f;
    // Real seconds the bot reads a tutorial hint before it does what the hint asks.
    static constexpr float HintReadSeconds = 0.5f;

    struct Summary {
        int roomsEntered = 0;
        std::uint32_t gold = 0;
        // Items (coins and time pickups) the bot's taps threw out of fallen bodies.
        int bodyLoot = 0;
        std::uint32_t score = 0;
        int enemiesDefeated = 0;
        // Station offers the bot said yes to.
        int stationsUsed = 0;
        // Results screens reached: runs played to their end.
        int runs = 0;
        // How the last run that reached its results ended ("time ran out", "all heroines fell"),
        // or, before any did, how things stand ("blocked by an enemy", ...).
        std::string ending;
        // Seconds of frames since the bot started (hit-stops included).
        int secondsPlayed = 0;
        // The progress the last results screen left: power level, experience and best score
        // (before any results screen, the progress as it is).
        int level = 0;
        int xp = 0;
        std::uint32_t best = 0;
        // Purchases made at the workbench between runs.
        int purchases = 0;
        // Pad presses that worked the menus (the results and the workbench are worked with the
        // pad's focus: the d-pad to a button, then the south button).
        int padPresses = 0;
        // The "billboard" sponsorship placement holds artwork now, and billboard rooms entered.
        bool billboardReady = false;
        int billboardRooms = 0;
    };

    // What the bot buys at the workbench, first wish first: it buys the first one it can afford
    // and may have, again and again, then plays on. The heroine's wishes come first, on the Aliens
    // tab; with nothing more to buy there it goes on to the mod wishes, on the Mod tab (a bought
    // mod goes into a free slot by itself).
    struct Wish {
        PurchaseType kind;
        StatType stat = StatType::Health;
        AbiltyType ability = AbiltyType::ChargeAttack;
        ModType mod = ModType::Poison;
    };
    static const std::vector<Wish>& ShoppingList();

    // Adds the autoplayer to the persistent manager object of the current world.
    static AutoPlayer& Launch();

    // The HUD's pause and the pause overlay's resume buttons, as the gameplay scene names them.
    static constexpr std::string_view PauseButtonName = "Pause Button";
    static constexpr std::string_view ResumeButtonName = "Resume Button";

    // The bot never pauses by itself: this asks it to press the HUD's pause button once. It
    // resumes any pause it finds once the overlay has settled.
    void RequestPause() { pauseRequested = true; }

    // A run has ended and its results screen has been reached.
    bool RunOver() const { return runs > 0; }
    // Runs played and followed by a finished visit to the workbench (the progress of each, its
    // rounds played among it, is saved by then).
    int RunsShopped() const { return runsShopped; }

    // What the bot has done so far and how things stand now.
    Summary Tally() const;
    // One line: "bot: rooms entered 3, gold 4, loot from bodies 2, score 30, enemies defeated 0,
    // stations used 0, runs 1, ended: ... after 95 s, level 2, xp 340, best 30, purchases 2,
    // billboard none, billboards 0".
    static std::string FormatSummary(const Summary& _summary);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    // Does what the tutorial's hint asks; true while that takes the frame.
    bool FollowLesson();
    // Counts a results screen once its progress is in and remembers what it left.
    void NoteResults();
    // Skips the boot's movie and splashes and accepts the agreement.
    bool AnswerBoot();
    // Presses Play once the title's intro is over.
    bool AnswerTitle();
    bool AnswerPause();
    bool AnswerGift();
    bool AnswerResults();
    bool AnswerHeroineSelect();
    bool AnswerConfirm();
    // A developer panel left open is closed: the bot plays the game as it is.
    bool AnswerDebugPanel();
    // Between runs at the workbench: buys by the shopping list, then taps Play.
    bool AnswerWorkbench();
    bool BuyWish(const Wish& _wish);
    bool BuyModWish(const Wish& _wish);
    bool PlayRoom();
    // Taps a body that still has loot to give; true when the tap lands on it.
    bool LootBody(const BLootable& _body);
    // One frame of a battle: block, strike or rest. True while a battle is on.
    bool Fight();
    void WatchEnemy(BAgent& _enemy);
    void StopWatchingEnemy();
    void HoldBlock(bool _hold);
    void HoldAttack(bool _hold);
    bool TapWorld(engine::Vec2 _world);
    void TapScreen(engine::Vec2 _screen);
    void PressKey(engine::Key _key);
    void ReleaseHeld();
    bool SettledFor(const engine::GameObject& _overlay);
    static bool TapButton(AutoPlayer& _self, const engine::Button* _button);
    // Presses the button as a pad player would: the d-pad towards it until it has the focus, then
    // the south button; one press a call. False when a tap could not press it now. A button the
    // d-pad does not reach in MaxPadSteps presses is tapped instead.
    bool PadButton(const engine::Button* _button);
    static constexpr int MaxPadSteps = 16;
    std::string Ending() const;

    engine::ScopedConnection roomEntered;
    engine::ScopedConnection goldCollected;
    engine::ScopedConnection enemyDefeated;
    engine::ScopedConnection stateSwitch;
    int purchases = 0;
    int padPresses = 0;
    int padSteps = 0;
    // This visit to the workbench has bought all it could on the Aliens tab.
    bool aliensShopped = false;
    // Done shopping: on to Play.
    bool leavingWorkbench = false;
    int runsShopped = 0;
    int roomsEntered = 0;
    std::uint32_t gold = 0;
    std::uint32_t bestScore = 0;
    int enemiesDefeated = 0;
    int stationsUsed = 0;
    int bodyLoot = 0;
    int billboardRooms = 0;
    double launchedAt = 0.0;
    bool sawGameOver = false;
    bool sawTimerRunOut = false;
    // The results screens counted, the last one's object and what it left.
    int runs = 0;
    std::uint64_t resultsId = 0;
    std::string lastEnding;
    int lastLevel = 0;
    int lastXp = 0;
    std::uint32_t lastBest = 0;
    // The enemy whose wind-up the bot watches, and when that wind-up lands (game clock), or a
    // negative value while none is under way.
    engine::Ref<BAgent> watchedEnemy;
    engine::EventToken telegraphToken = 0;
    // A battle (re)started: the enemy's wind-ups are listened to afresh (a battle's end drops them).
    bool battleStarted = false;
    double windUpLandsAt = -1.0;
    std::uint64_t windUpSeenFrame = 0;
    bool blockHeld = false;
    bool attackHeld = false;
    int strikeCooldown = 0;
    // The tutorial's last ask (an int of BTutorialManager::Ask) and when it began (real time).
    int lessonAsk = 0;
    double lessonAskSince = 0.0;
    // The gift whose reward is on show, and since when.
    std::uint64_t rewardShownOn = 0;
    double rewardShownSince = 0.0;
    // The overlay being watched and how long it has shown.
    std::uint64_t overlayId = 0;
    double overlaySince = 0.0;
    int cooldown = 0;
    bool pauseRequested = false;
    bool keyHeld = false;
    engine::Key heldKey = engine::Key::Unknown;
    bool pointerHeld = false;
    engine::Vec2 pointerAt;
};

}  // namespace game
