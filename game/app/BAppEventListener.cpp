#include "game/app/BAppEventListener.h"

#include "engine/input/Input.h"
#include "game/app/AdMob.h"
#include "game/core/BTimerHUD.h"
#include "game/core/BattleManager.h"
#include "game/core/PlayerManager.h"
#include "game/ui/BPauseOverlay.h"
#include "game/util/Utilities.h"
#include "game/world/BWorldMapDragger.h"

namespace game {

void BAppEventListener::Awake() {
    const engine::Ref<BAppEventListener> self(this);
    paused = engine::ScopedConnection(engine::Input::ApplicationPause(), [self](bool _paused) {
        if (self) self->OnApplicationPause(_paused);
    });
    // Losing focus is going to the background too; getting it back is not a second return.
    focus = engine::ScopedConnection(engine::Input::ApplicationFocus(), [self](bool _focused) {
        if (self && !_focused) self->OnApplicationPause(true);
    });
}

void BAppEventListener::OnDestroy() {
    paused.Reset();
    focus.Reset();
}

bool BAppEventListener::ShouldPauseInBackground() {
    if (!BPauseOverlay::Instance() || BPauseOverlay::IsPaused) return false;
    if (AdMob::isPlaying || Utilities::WatchingAd) return false;
    if (PlayerManager::NumberofGirlUnlocked() < 1) return false;
    if (BWorldMapDragger::ScreenHidden) return false;
    // The run is over once the heroines are down or the time has run out: the results follow.
    if (BTimerHUD::TimerRunOut) return false;
    const GameState state = BattleManager::CurrentGameState();
    return state != GameState::GameOver && state != GameState::Limbo && state != GameState::SuperAttack;
}

void BAppEventListener::OnApplicationPause(bool _paused) {
    if (!_paused) return;
    if (ShouldPauseInBackground()) BPauseOverlay::Instance()->Pause();
}

}  // namespace game
