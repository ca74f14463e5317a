#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "game/core/RandomRangedValue.h"

namespace engine {
class Canvas;
class GameObject;
class UIImage;
}  // namespace engine

namespace game {

// The drifting decorative background behind some overlays: layers of copies of one image that
// cross the canvas sideways at random heights, sizes and speeds, re-entering from the other edge.
// Everything moves on unscaled time, so it drifts on while the game is paused.
class BOverlayParallax : public engine::Component {
public:
    struct Layer {
        // Its sign is the travel direction; zero counts as positive (rightwards).
        int Direction = 1;
        int Count = 1;
        // Canvas units per second.
        RandomRangedValue SpeedRange{100.0f, 200.0f};
        // Uniform scale factor.
        RandomRangedValue SizeRange{1.0f, 1.0f};
    };

    // The item every other one is copied from; it is itself the first item. Set before the
    // component is first activated.
    engine::Ref<engine::UIImage> baseImage;
    std::vector<Layer> parallaxLayer;

    // Shows every item (fading in over _time real seconds) and sets them moving.
    void StartMotion(float _time);
    // Fades every item out over _time real seconds, then stops and hides it; disables the component.
    void StopMotion(float _time);

    // The items in creation order (layer by layer), the first being baseImage.
    std::vector<engine::GameObject*> Items() const;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    struct Item {
        engine::Ref<engine::UIImage> image;
        std::size_t layer = 0;
        engine::TweenHandle tween;
    };

    void Init();
    // Puts the item at _x, at a random height and size, and starts it across.
    void Place(std::size_t _item, float _x);
    void Cross(std::size_t _item);
    // Holds the item's crossing and hides it.
    void Park(std::size_t _item);
    engine::Vec2 CanvasSize() const;

    engine::Ref<engine::Canvas> parentScalar;
    std::vector<Item> tweenMapping;
    bool doneInit = false;
};

}  // namespace game
