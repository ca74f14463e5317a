#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "game/core/GameEnums.h"

namespace game {

// A workbench widget that reacts when the overlay has switched tabs ("OnTabChanged").
class UpgradeTabReceiver {
public:
    virtual ~UpgradeTabReceiver() = default;
    virtual void OnTabChanged(UpgradeTab _tab) = 0;
};

// A workbench widget that reacts when the carousel shows another heroine ("OnNewGirlActive");
// _alien is None while no heroine is shown.
class NewGirlReceiver {
public:
    virtual ~NewGirlReceiver() = default;
    virtual void OnNewGirlActive(Alien _alien) = 0;
};

// Calls _call on every receiver of that kind on an active object under _root (the root included),
// in component order. The list is taken before the first call, so a receiver that makes or
// removes widgets changes only the next broadcast.
template <class Receiver, class Call>
void BroadcastUnder(const engine::GameObject& _root, Call&& _call) {
    const std::vector<Receiver*> receivers = _root.GetComponentsInChildren<Receiver>();
    for (Receiver* receiver : receivers) _call(*receiver);
}

}  // namespace game
