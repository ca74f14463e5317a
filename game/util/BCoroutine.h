#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace game {

// The one persistent scheduler of deferred actions: "after N seconds do X", in game or real time,
// and "check the internet, then do X or Y". It lives on the GameManager object, so an action keeps
// its appointment when the component that asked for it is gone; actions cannot be cancelled and
// must check themselves that their subject still exists.
class BCoroutine : public engine::Component {
public:
    // The instance, created on the GameManager object on first use or after it was destroyed.
    static BCoroutine* Instance();

    // Runs the action after _delay seconds of game time; a negative delay waits one frame and
    // zero waits until the next frame. Never runs synchronously.
    static void WaitAndPerform(std::function<void()> _action, float _delay);
    // The same, counted in real time (goes on while the game is paused).
    static void WaitAndPerformRealtime(std::function<void()> _action, float _delay);
    // Checks whether the internet can be reached and runs exactly one of the two actions.
    static void PerformInternetCheck(std::function<void()> _isConnectedAction, std::function<void()> _isNotConnectedAction);

protected:
    void OnDestroy() override;

private:
    static engine::Routine Perform(std::function<void()> _action, float _delay, bool _realtime);
    static inline engine::Ref<BCoroutine> instance;
};

}  // namespace game
