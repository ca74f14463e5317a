#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace game {

// Notices the app going to the background (window minimised or focus lost) and pauses a run in
// progress there, so the player comes back to the pause screen instead of a lost battle.
class BAppEventListener : public engine::Component {
public:
    // Works on creation or before the first frame: nothing to do every frame.
    bool UpdatesEveryFrame() const override { return false; }

    // Whether going to the background now opens the pause overlay: there is one, no advert is
    // playing, a heroine is unlocked, the island's opening is over and the run has not ended.
    static bool ShouldPauseInBackground();
    // The app went to the background (true) or came back (false).
    void OnApplicationPause(bool _paused);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::ScopedConnection paused;
    engine::ScopedConnection focus;
};

}  // namespace game
