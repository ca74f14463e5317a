#pragma once

#include <functional>

#include "engine/routine/Routine.h"
#include "game/ui/SceneNames.h"
#include "game/world/WorldHooks.h"

namespace game {

// How the navigation party reaches the parts of the game it calls out to but does not build on
// (portrait HUD, battle texts, results, heroine select, tutorial, idle-earn mod). Each part
// installs its slot when it starts; until then every slot has a safe default.
struct PartyHooks {
    // The portrait HUD's flag: the heroine is walking.
    std::function<void(bool _moving)> SetPCIsMoving = [](bool) {};
    // The out-of-time text (true) or the defeat text (false) of the battle effects.
    std::function<void(bool _timerDeath)> ShowEndOfRunText = [](bool) {};
    // Opens the results overlay. Nothing installed: there are no results to show, so the run
    // goes back to the title through the usual scene change.
    std::function<void()> ShowResults = [] { WorldHooks::GoToScene(std::string(SceneNames::Title), true); };
    // Closes the heroine select if it is open and its caller promised to close it, and clears the promise.
    std::function<void()> CloseGirlSelectIfCallerWillClose = [] {};
    // The tutorial's character-swap lesson; the party waits for it to end.
    std::function<engine::Routine()> DoCharacterSwap = []() -> engine::Routine { co_return; };
    // The idle-earn mod holds its banner back while this is set.
    std::function<void(bool _wait)> SetWaitForBringIn = [](bool) {};
};

}  // namespace game
