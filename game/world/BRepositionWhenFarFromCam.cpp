#include "game/world/BRepositionWhenFarFromCam.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera2D.h"

namespace game {

namespace {

// How far to move a tile along one axis: a whole strip towards the camera once the camera has
// passed half a strip beyond it in the direction it is moving, else nothing.
float Wrap(float _tile, float _cameraNow, float _cameraBefore, float _tileSize, int _tiles) {
    const float strip = _tileSize * static_cast<float>(_tiles);
    const float half = strip * 0.5f;
    if (_cameraNow < _cameraBefore && _tile - _cameraNow > half) return -strip;
    if (_cameraNow > _cameraBefore && _cameraNow - _tile > half) return strip;
    return 0.0f;
}

}  // namespace

void BRepositionWhenFarFromCam::Start() {
    if (const engine::Transform* parent = transform().GetParent()) {
        WidthToUse *= parent->localScale.x;
        HeightToUse *= parent->localScale.y;
    }
    if (const engine::Camera2D* camera = engine::Camera2D::Main()) previousCamPos = camera->transform().GetPosition();
}

// After the parallax layers have moved this frame, so the tile is judged where it is drawn.
void BRepositionWhenFarFromCam::LateUpdate() {
    const engine::Camera2D* camera = engine::Camera2D::Main();
    if (!camera) return;
    const engine::Vec2 cam = camera->transform().GetPosition();
    engine::Vec2 position = transform().GetPosition();
    const engine::Vec2 before = position;
    if (CheckWidth) position.x += Wrap(position.x, cam.x, previousCamPos.x, WidthToUse, NumberOfTiledPieces);
    if (CheckHeight) position.y += Wrap(position.y, cam.y, previousCamPos.y, HeightToUse, NumberOfTiledPieces);
    if (position != before) transform().SetPosition(position);
    previousCamPos = cam;
}

}  // namespace game
