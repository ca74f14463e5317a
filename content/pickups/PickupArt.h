#pragma once

namespace engine {
class ShapeRenderer;
}

// The vector art of the pickups and stations, drawn around the origin of each shape object
// (y up; the ground under a pickup is its root's origin).
namespace content::pickup_art {

void DrawShadow(engine::ShapeRenderer& _shapes, float _halfWidth);
void DrawCoin(engine::ShapeRenderer& _shapes);
// The time pickup: a teal crystal heart carrying a small clock face.
void DrawTimeShard(engine::ShapeRenderer& _shapes);
void DrawEarnStation(engine::ShapeRenderer& _shapes);
void DrawEarnStationLit(engine::ShapeRenderer& _shapes);
void DrawHealStation(engine::ShapeRenderer& _shapes);
void DrawHealStationLit(engine::ShapeRenderer& _shapes);

}  // namespace content::pickup_art
