#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/core/GameEnums.h"

namespace game {

class BattleCombatant;

// The heroine-select overlay as the state machine sees one opening of it.
struct GirlSelectOverlayRef {
    // The overlay's object: inactive once the overlay has closed, null once destroyed.
    engine::Ref<engine::GameObject> Object;
    // The heroine picked in this opening; None until a pick.
    std::function<Alien()> Selected = [] { return Alien::None; };

    // The overlay has closed, or is gone.
    bool IsClosed() const { return !Object || !Object->ActiveInHierarchy(); }
};

// The battle controls of the HUD.
struct InputHudHooks {
    std::function<bool()> Exists = [] { return false; };
    // Slides the HUD to its battle or navigation controls; true jumps there at once.
    std::function<void(bool _instant)> SwitchToBattleUI = [](bool) {};
    std::function<void(bool _instant)> SwitchToNavUI = [](bool) {};
    std::function<void()> EnableAttackButton = [] {};
    std::function<void()> DisableAttackButton = [] {};
    std::function<void()> EnableBlockButton = [] {};
    std::function<void()> DisableBlockButton = [] {};
};

// The navigating heroine and her screen transitions.
struct NavigationPartyHooks {
    // Walks the heroine back to the room centre after a won battle (sets PostBattle, then Navigation).
    std::function<void()> MoveGirlToCenter = [] {};
    // The game-over sting, run on the persistent scheduler.
    std::function<engine::Routine()> WaitForPlayGameOverSting = []() -> engine::Routine { co_return; };
    // Leads into the results overlay; does nothing when no party exists.
    std::function<void(bool _timerDeath)> PlayTransitionIntoResults = [](bool) {};
    // A full-screen transition is playing.
    std::function<bool()> InTovinAnimTransition = [] { return false; };
};

// The enemies of the room on screen.
struct RoomHooks {
    // Takes the enemy out of the current room's enemy list if it is in it.
    std::function<void(BattleCombatant& _enemy)> RemoveEnemy = [](BattleCombatant&) {};
};

struct GirlSelectHooks {
    // Opens the heroine picker with the caller's promises already set. Nothing installed: no
    // overlay, which reads as closed without a pick.
    std::function<GirlSelectOverlayRef(bool _firstTime, bool _hideCloseButton, bool _callerWillCallSetActiveGirl,
                                       bool _callerWillCloseOverlay)>
        SpawnGirlSelect = [](bool, bool, bool, bool) { return GirlSelectOverlayRef{}; };
};

struct ConfirmOverlayHooks {
    // A yes/no dialog; the texts are localisation terms. Nothing installed: nobody can say
    // yes, so the cancel action runs.
    std::function<void(const std::string& _header, const std::string& _body, const std::string& _confirmText,
                       std::function<void()> _onConfirm, std::function<void()> _onCancel)>
        SpawnConfirm = [](const std::string&, const std::string&, const std::string&, std::function<void()>,
                          std::function<void()> _onCancel) {
            if (_onCancel) _onCancel();
        };
};

struct AdvertHooks {
    // Shows a rewarded advert; exactly one of the two callbacks reports how it ended. Nothing
    // installed: no advert can be shown, which reports as closed without reward.
    std::function<void(std::function<void()> _onAdClosed, std::function<void()> _onAdRewarded)> ShowAd =
        [](std::function<void()> _onAdClosed, std::function<void()>) {
            if (_onAdClosed) _onAdClosed();
        };
};

struct RunTimerHooks {
    // The run's time is up; no battle starts any more.
    std::function<bool()> TimerRunOut = [] { return false; };
    // The gameplay scene was reloaded inside a run: keep the time and resume counting soon.
    std::function<void()> StartTimerFromFirstRoom = [] {};
};

struct TutorialHooks {
    // The scripted first play is running.
    std::function<bool()> IsRunning = [] { return false; };
    std::function<int()> RoomsSinceLooted = [] { return 0; };
    std::function<void(int)> SetRoomsSinceLooted = [](int) {};
    // Counts one more finished battle (the persisted BattlesSinceStarted).
    std::function<void()> IncrementBattlesSinceStarted = [] {};
};

struct PortraitHudHooks {
    // Set from a battle's start until its pre-battle second is over.
    std::function<void(bool)> SetTransitioningToBattle = [](bool) {};
};

// Switches of the debug overlay.
struct DebugSwitchHooks {
    std::function<bool()> SkipAds = [] { return false; };
    std::function<bool()> ForceReviveOnNextDeath = [] { return false; };
    std::function<void(bool)> SetForceReviveOnNextDeath = [](bool) {};
    // Hits on the heroine are dropped.
    std::function<bool()> Invincible = [] { return false; };
};

// What the gameplay start asks of the island and its room chain.
struct IslandHooks {
    // Picks the island for the progress; always calls _onReset. Nothing installed: only _onReset.
    std::function<void(std::uint32_t _progress, std::function<void()> _onReset)> SetEnvironmentBasedOnProgress =
        [](std::uint32_t, std::function<void()> _onReset) {
            if (_onReset) _onReset();
        };
    std::function<void()> ResetRoomsTillHeal = [] {};
};

struct ScreenFadeHooks {
    // Fades the screen from black to clear over _seconds of real time.
    std::function<void(float _seconds, bool _showText)> StartFadeToClear = [](float, bool) {};
};

struct SaveSystemHooks {
    // Reads the saved progress back (or resets to defaults when there is none).
    std::function<void()> Load = [] {};
};

// How the state machine and the gameplay start reach the parts of the game built on top of them
// (HUD, navigation party, overlays, adverts, tutorial, debug switches, world). Each part installs
// its group when it starts; until then every slot has a safe default, so a battle and a run start
// always come to an end with nothing installed.
struct BattleHooks {
    static inline InputHudHooks inputHud;
    static inline NavigationPartyHooks navigationParty;
    static inline RoomHooks room;
    static inline GirlSelectHooks girlSelect;
    static inline ConfirmOverlayHooks confirmOverlay;
    static inline AdvertHooks adverts;
    static inline RunTimerHooks runTimer;
    static inline TutorialHooks tutorial;
    static inline PortraitHudHooks portraitHud;
    static inline DebugSwitchHooks debugSwitches;
    static inline IslandHooks island;
    static inline ScreenFadeHooks screenFade;
    static inline SaveSystemHooks saveSystem;

    // Puts every group back to its defaults (a part that goes away, and tests).
    static void ResetAll();
};

}  // namespace game
