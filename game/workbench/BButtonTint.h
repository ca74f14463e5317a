#pragma once

#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Graphic;
}  // namespace engine

namespace game {

// Greys a button's pictures and labels while it cannot be used and gives them their own colours
// back when it can: each graphic's authored colour is remembered the first time, so greying
// twice never darkens further and a coloured face comes back in its colour, not white.
class BButtonTint : public engine::Component {
public:
    static constexpr float GreyShare = 0.5f;

    // Sets whether the button can be used and its look, tweened over _time (0: at once).
    static void Set(engine::Button& _button, bool _usable, float _time);

private:
    void Apply(bool _usable, float _time);

    std::vector<std::pair<engine::Ref<engine::Graphic>, engine::Color>> authored;
    bool captured = false;
};

}  // namespace game
