#pragma once

#include <map>

#include "engine/core/Math.h"

namespace engine {
class World;
}

namespace game {

// The player's "move on" input on the world map: the right-arrow key, a tap or click on the right
// half of the screen, or a leftward swipe anywhere. Each gesture counts once, and a gesture that
// starts on UI never counts.
class NavigationPress {
public:
    // A swipe counts once it has travelled this fraction of the screen width to the left.
    static constexpr float swipeDistance = 0.06f;
    // Taps at or right of this fraction of the screen width count.
    static constexpr float tapRegionStart = 0.5f;

    // Reads this frame's input; true when a press happened. Call once per frame.
    bool Poll(engine::World& _world);

private:
    struct Gesture {
        engine::Vec2 start;
        bool used = false;
    };
    std::map<int, Gesture> gestures;
};

}  // namespace game
