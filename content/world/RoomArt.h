#pragma once

#include "engine/core/GameObject.h"
#include "engine/render/ShapeRenderer.h"

namespace content::room_art {

// Local room space: one native screen (2048 × 1152) centred on the origin; the back wall meets the
// floor at FloorLine.
inline constexpr float HalfWidth = 1024.0f;
inline constexpr float HalfHeight = 576.0f;
inline constexpr float FloorLine = -150.0f;
// Rooms draw far behind everything that stands in them.
inline constexpr int BackdropOrder = -1000;
// How far a room's plain floor (and a cave's wall) runs on past its sides, under its neighbours: a
// window wider than the native 16:9 (up to about 2.6:1) still sees floor beside a room that has no
// neighbour there (the start room, the island's end, a secret room).
inline constexpr float WingWidth = 480.0f;
inline constexpr int WingOrder = BackdropOrder - 1;
// The floor's boards and what lies on them.
inline constexpr int FloorOrder = BackdropOrder + 1;
inline constexpr int FloorTrimOrder = BackdropOrder + 10;
inline constexpr int DecorOrder = -900;

// A shape layer on a child object of the room.
engine::ShapeRenderer& Layer(engine::GameObject& _room, const char* _name, int _order);

// Floor slabs, torches and crystals in front of the cavern backdrop that follows the camera;
// _variant shifts the decor.
void InteriorShell(engine::GameObject& _room, int _variant);
// A closed cave of its own: walls and stalactites behind the interior's floor and decor (the
// secret rooms, which stand off the main path).
void CaveShell(engine::GameObject& _room, int _variant);
// Crystal cluster standing on the floor at _x, _scale times the usual size.
void Crystals(engine::ShapeRenderer& _layer, float _x, float _y, float _scale, bool _violet);
void Torch(engine::ShapeRenderer& _layer, float _x, float _y);

// Sand, shore, rocks and palms in front of the sky and sea that follow the camera; _variant shifts
// the shore and the decor.
void ExteriorShell(engine::GameObject& _room, int _variant);
void Rock(engine::ShapeRenderer& _layer, float _x, float _y, float _scale);
void Palm(engine::ShapeRenderer& _layer, float _x, float _y, float _scale);

// Steps climbing (or a shaft dropping) at the right of the room towards a secret room.
void PathUp(engine::ShapeRenderer& _layer, engine::Color _step, engine::Color _glow);
void PathDown(engine::ShapeRenderer& _layer, engine::Color _edge, engine::Color _glow);
// Heaps of gold and a chest: the look of a secret room.
void Treasure(engine::ShapeRenderer& _layer);
// A glowing arch: the way off the island.
void Portal(engine::ShapeRenderer& _layer, engine::Color _frame, engine::Color _glow);
// A sponsor's board on two posts, the artwork area left blank for the sponsor's image.
void Billboard(engine::ShapeRenderer& _layer, engine::Color _frame);

}  // namespace content::room_art
