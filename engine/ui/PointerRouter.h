#pragma once

#include <cstdint>
#include <map>
#include <tuple>

#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/PointerEventData.h"

namespace engine {

class Canvas;
class Collider2D;
class Graphic;
class PointerHandler;

// What lies top-most under a screen point: a UI graphic, or else a 2D collider in the world.
struct PointerHit {
    GameObject* object = nullptr;
    Graphic* graphic = nullptr;
    Collider2D* collider = nullptr;
    // The point in the world through the scene's camera (zero without one).
    Vec2 worldPosition;

    bool IsUI() const { return graphic != nullptr; }
};

// Takes the frame's input at the start of every frame (it calls Input::BeginFrame, so every world
// that takes input needs one: `world.System<PointerRouter>()`) and hands each pointer event to the
// pointer handlers of what it hits. UI comes first: screen-space canvases, then world-space ones,
// each in order of sorting layer and order (highest first) and inside a canvas the graphic drawn
// last first. A graphic that takes hits stops the search even without a handler, so overlays and
// fades block what lies below. Only when no UI takes the pointer does the top-most 2D collider
// under it get it. Handlers run inside the frame loop; one that throws is logged and skipped.
class PointerRouter : public WorldSystem {
public:
    explicit PointerRouter(World& _world) : world(_world) {}

    // Pixels a pressed pointer must move before it starts a drag.
    float dragThreshold = 10.0f;

    void OnPhase(FramePhase _phase) override;

    PointerHit Raycast(Vec2 _screen) const;
    // What a press on _hit goes to: the object itself or the nearest above it with a handler
    // that takes presses; null for none.
    static GameObject* PressTargetOf(GameObject* _hit) { return FindTarget(_hit, Role::Press); }
    // How canvases take hits (and draw): the higher comes first. Screen canvases above world
    // ones, then sorting layer, order and creation.
    using CanvasOrder = std::tuple<bool, int, int, std::uint64_t>;
    static CanvasOrder HitOrder(const Canvas& _canvas);
    // Whether the pointer's last event landed on UI (false for a pointer never seen).
    bool IsPointerOverUI(int _pointerId = 0) const;

private:
    enum class Role { Press, Drag };

    struct PointerState {
        Vec2 position;
        bool seen = false;
        bool overUI = false;
        bool pressed = false;
        bool dragging = false;
        bool eligibleForClick = false;
        int button = 0;
        Vec2 pressPosition;
        Ref<GameObject> hover;
        Ref<GameObject> press;
        Ref<GameObject> drag;
    };

    void Route(const PointerEvent& _event);
    void UpdateHover(PointerState& _state, const PointerHit& _hit, const PointerEventData& _data);
    void FollowMove(PointerState& _state, PointerEventData& _data);
    void Release(PointerState& _state, const PointerHit& _hit, const PointerEventData& _data);
    PointerEventData Data(const PointerState& _state, const PointerEvent& _event, Vec2 _delta, const PointerHit& _hit) const;

    static GameObject* FindTarget(GameObject* _hit, Role _role);
    static bool Takes(const PointerHandler& _handler, Role _role);
    template <class Call>
    static void Deliver(const Ref<GameObject>& _target, Role _role, const char* _what, Call&& _call);

    World& world;
    std::map<int, PointerState> pointers;
};

}  // namespace engine
