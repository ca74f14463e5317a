#pragma once

#include "game/app/AdMob.h"

namespace game {

// How a reward asks for an advert (the revive, the stations, the results earn offer): the game's
// rendering is hidden and its sound silenced for the advert, and whichever way the advert ends,
// both come back before the caller's own handler runs.
class RewardedAdvert {
public:
    // With the debug switch SkipAds: runs _onWatched at once and hides nothing. Otherwise hides rendering, mutes
    // music and effects, and shows an advert through AdMob::ShowAd; its closed callback restores
    // the game and runs _onSkipped, its rewarded callback restores the game and runs _onWatched.
    static void Show(AdMob::Event _onSkipped, AdMob::Event _onWatched);
    // Switches rendering back on and gives the sounds their mute switches back (harmless twice).
    static void RestoreGame();
};

}  // namespace game
