#pragma once

#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Graphic;
}

namespace game {

// Turns every image and label under its object grey and back to the colours they were authored
// with (a locked or unaffordable button), without losing those colours. On the button's object;
// Of(object) finds or adds it.
class BGreyable : public engine::Component {
public:
    static constexpr engine::Color Grey{0.5f, 0.5f, 0.5f, 1.0f};

    static BGreyable& Of(engine::GameObject& _object);

    void SetGreyed(bool _greyed);
    bool Greyed() const { return greyed; }

private:
    // Each graphic below (inactive ones too) with the colour it had when first greyed.
    void Remember();

    std::vector<std::pair<engine::Ref<engine::Graphic>, engine::Color>> authored;
    bool greyed = false;
};

}  // namespace game
