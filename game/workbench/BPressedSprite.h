#pragma once

#include <memory>

#include "engine/core/Component.h"

namespace engine {
class Image;
}

namespace game {

// Shows the pressed sprite on the button's image while the button on the same object is held,
// the normal one otherwise.
class BPressedSprite : public engine::Component {
public:
    std::shared_ptr<const engine::Image> normal;
    std::shared_ptr<const engine::Image> pressed;

protected:
    void LateUpdate() override;
};

}  // namespace game
