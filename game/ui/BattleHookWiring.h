#pragma once

namespace game {

// Puts the real collaborators into the state machine's hooks: the heroine picker, the yes/no
// dialog (the revive offer), rewarded adverts through AdMob, the advert skip switch and the
// screen fade. The app installs them once at start; tests install them themselves.
class BattleHookWiring {
public:
    static void Install();
};

}  // namespace game
