#include "game/core/BattleHooks.h"

namespace game {

void BattleHooks::ResetAll() {
    inputHud = {};
    navigationParty = {};
    room = {};
    girlSelect = {};
    confirmOverlay = {};
    adverts = {};
    runTimer = {};
    tutorial = {};
    portraitHud = {};
    debugSwitches = {};
    island = {};
    screenFade = {};
    saveSystem = {};
}

}  // namespace game
