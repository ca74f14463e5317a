#pragma once

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

namespace game {

// Flashes a character white by toggling its renderer's "_Blink" flag every half period.
class BCharacterBlinker : public engine::Component {
public:
    // Blinks the first renderer under _object for _duration seconds (-1: until stopped), reusing
    // its blinker. Null when the object has no renderer.
    static BCharacterBlinker* AddBlinkForDuration(engine::GameObject& _object, float _duration, float _periodicity);
    // Stops and clears the flag.
    void Stop();
};

}  // namespace game
