#pragma once

namespace engine {
class ShapeRenderer;
}

namespace content {

// Puts the sponsor's artwork on a billboard drawn by room_art::Billboard: a sprite over the sign's
// face and the component that fills it (or removes it while there is no artwork).
void AddBillboardSign(engine::ShapeRenderer& _board);

}  // namespace content
