#include "game/world/BFloorBoardManager.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"

namespace game {

namespace {

constexpr float VariantChance = 0.75f;

// A copy of the scene's board showing _image: the plain picture, whichever variant the scene's
// board itself has turned into.
engine::SpriteRenderer& CopyBoard(const engine::SpriteRenderer& _board, std::shared_ptr<const engine::Image> _image) {
    engine::GameObject& original = _board.gameObject();
    engine::GameObject* copy = original.GetWorld().CreateObject(original.name, original.transform().GetParent());
    copy->layer = original.layer;
    auto* sprite = copy->AddComponent<engine::SpriteRenderer>();
    sprite->image = std::move(_image);
    sprite->source = _board.source;
    sprite->size = _board.size;
    sprite->pivot = _board.pivot;
    sprite->sortingLayer = _board.sortingLayer;
    sprite->sortingOrder = _board.sortingOrder;
    sprite->color = _board.color;
    return *sprite;
}

}  // namespace

void BFloorBoardManager::ResetCounters() {
    roomCounter = 0;
    roomsTillFloorBoard = 5;
}

void BFloorBoardManager::Start() {
    engine::SpriteRenderer* floor = floorTexture.Get();
    engine::SpriteRenderer* board = baseBoardMainTexture.Get();
    const std::optional<engine::Rect> area = floor ? floor->WorldBounds() : std::nullopt;
    if (board && area && area->width > 0.0f && area->height > 0.0f) {
        const engine::Vec2 boardSize = board->DrawnSize();
        const int columns = static_cast<int>(std::ceil(area->width / boardSize.x));
        const int rows = static_cast<int>(std::ceil(area->height / boardSize.y));
        const float w = area->width / static_cast<float>(columns);
        const float h = area->height / static_cast<float>(rows);
        const engine::Vec2 scale{w / boardSize.x, h / boardSize.y};
        const std::shared_ptr<const engine::Image> plain = board->image;
        for (int c = 0; c < columns; ++c)
            for (int r = 1; r <= rows; ++r) {
                engine::SpriteRenderer& tile = c == 0 && r == 1 ? *board : CopyBoard(*board, plain);
                tile.transform().localScale = scale;
                tile.transform().SetPosition({area->x + w * (static_cast<float>(c) + 0.5f), area->Max().y - h * static_cast<float>(r)});
                if (engine::Random::Value() > VariantChance) UseVariant(tile);
            }
    }
    PlaceDivider();
}

void BFloorBoardManager::UseVariant(engine::SpriteRenderer& _board) const {
    std::string name;
    for (const auto& [spriteName, image] : boardSprites)
        if (image == _board.image) name = spriteName;
    const std::size_t plain = name.find("01");
    if (plain == std::string::npos) return;
    name.replace(plain, 2, engine::Random::Value() < 0.5f ? "02" : "03");
    if (const auto variant = boardSprites.find(name); variant != boardSprites.end()) _board.image = variant->second;
}

void BFloorBoardManager::PlaceDivider() const {
    ++roomCounter;
    const bool keep = roomCounter % roomsTillFloorBoard == 0;
    if (keep) roomsTillFloorBoard = engine::Random::Value() < 0.5f ? 4 : 5;
    if (engine::SpriteRenderer* divider = floorDivider.Get()) divider->gameObject().SetActive(keep);
}

}  // namespace game
