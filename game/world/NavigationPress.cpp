#include "game/world/NavigationPress.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/PointerRouter.h"
#include "game/core/ControlBindings.h"

namespace game {

bool NavigationPress::Poll(engine::World& _world) {
    using engine::PointerEvent;
    bool pressed = ControlBindings::Down(GameAction::MoveOn);
    const auto width = static_cast<float>(engine::Screen::Width());
    for (const PointerEvent& event : engine::Input::PointerEvents()) {
        if (event.button != 0) continue;
        switch (event.type) {
            case PointerEvent::Type::Down: {
                Gesture& gesture = gestures[event.pointerId];
                gesture.start = event.screenPosition;
                // A press on UI, or on something in the world that takes taps (a coin, a body, a
                // station), belongs to that. Checked per event: the router's own over-UI flag only
                // tells the frame's last one.
                const engine::PointerHit hit = _world.System<engine::PointerRouter>().Raycast(event.screenPosition);
                gesture.used = hit.IsUI() || hit.collider != nullptr;
                if (!gesture.used && event.screenPosition.x >= tapRegionStart * width) {
                    gesture.used = true;
                    pressed = true;
                }
                break;
            }
            case PointerEvent::Type::Move: {
                const auto it = gestures.find(event.pointerId);
                if (it == gestures.end() || it->second.used) break;
                if (it->second.start.x - event.screenPosition.x >= swipeDistance * width) {
                    it->second.used = true;
                    pressed = true;
                }
                break;
            }
            case PointerEvent::Type::Up:
                gestures.erase(event.pointerId);
                break;
        }
    }
    return pressed;
}

}  // namespace game
