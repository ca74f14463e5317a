#include "content/world/FloorBoards.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include "content/world/RoomArt.h"
#include "engine/core/World.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteRenderer.h"
#include "game/world/BFloorBoardManager.h"

namespace content::room_art {

namespace {

using engine::Color;
using engine::Image;

constexpr int BoardPixelsWide = 128;
constexpr int BoardPixelsHigh = 36;
constexpr engine::Vec2 BoardSize{512.0f, 144.0f};
constexpr float DividerWidth = 56.0f;

// A fixed scatter, so the boards look the same on every run and take no draws from the game's dice.
float Grain(int _x, int _y, int _salt) {
    std::uint32_t h = static_cast<std::uint32_t>(_x) * 374761393u + static_cast<std::uint32_t>(_y) * 668265263u +
                      static_cast<std::uint32_t>(_salt) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>((h ^ (h >> 16)) & 0xffffu) / 65535.0f;
}

void Put(std::vector<std::uint8_t>& _pixels, int _width, int _x, int _y, Color _c) {
    const std::size_t at = (static_cast<std::size_t>(_y) * static_cast<std::size_t>(_width) + static_cast<std::size_t>(_x)) * 4;
    _pixels[at + 0] = static_cast<std::uint8_t>(std::clamp(_c.r, 0.0f, 1.0f) * 255.0f);
    _pixels[at + 1] = static_cast<std::uint8_t>(std::clamp(_c.g, 0.0f, 1.0f) * 255.0f);
    _pixels[at + 2] = static_cast<std::uint8_t>(std::clamp(_c.b, 0.0f, 1.0f) * 255.0f);
    _pixels[at + 3] = static_cast<std::uint8_t>(std::clamp(_c.a, 0.0f, 1.0f) * 255.0f);
}

Color Scaled(Color _c, float _k) { return {_c.r * _k, _c.g * _k, _c.b * _k, _c.a}; }

// One board picture: 0 plain, 1 and 2 the worn variants (a crack or a shell, moss or pebbles).
std::shared_ptr<const Image> PaintBoard(FloorLook _look, int _variant) {
    auto image = std::make_shared<Image>(BoardPixelsWide, BoardPixelsHigh);
    std::vector<std::uint8_t>& pixels = image->EditPixels();
    const bool slabs = _look == FloorLook::Slabs;
    const Color top = slabs ? Color::Hex(0x463a66) : Color::Hex(0xe6c585);
    // Sand is one even colour, so its rows join without a visible band.
    const Color bottom = slabs ? Color::Hex(0x2b2242) : Color::Hex(0xe6c585);
    const Color seam = slabs ? Color::Hex(0x17111f) : Color::Hex(0xc9a468);
    for (int y = 0; y < BoardPixelsHigh; ++y)
        for (int x = 0; x < BoardPixelsWide; ++x) {
            const float t = static_cast<float>(y) / static_cast<float>(BoardPixelsHigh - 1);
            Color c = Color::Lerp(top, bottom, t);
            c = Scaled(c, 0.94f + 0.1f * Grain(x, y, 1));
            // Sand ripples; the slabs' mortar on their top and right edges.
            if (!slabs && (x + y * 3) % 19 == 0) c = Scaled(c, 0.9f);
            if (slabs && (y < 2 || x >= BoardPixelsWide - 2)) c = seam;
            if (_variant == 1 && slabs && std::abs(x - 40 - y) < 1 && y > 4) c = seam;
            if (_variant == 2 && Grain(x, y, 7) > 0.975f) c = slabs ? Color::Hex(0x4e7a5a) : Color::Hex(0xa88a64);
            Put(pixels, BoardPixelsWide, x, y, c);
        }
    if (_variant == 1 && !slabs)
        for (int y = 14; y < 24; ++y)
            for (int x = 80; x < 94; ++x)
                if (std::hypot(static_cast<float>(x - 87), static_cast<float>(y - 22) * 1.4f) < 7.0f)
                    Put(pixels, BoardPixelsWide, x, y, ((x - 80) % 3 == 0) ? Color::Hex(0xe0a090) : Color::Hex(0xffd8c8));
    return image;
}

std::shared_ptr<const Image> PaintDivider(FloorLook _look) {
    constexpr int Wide = 8, High = 64;
    auto image = std::make_shared<Image>(Wide, High);
    std::vector<std::uint8_t>& pixels = image->EditPixels();
    for (int y = 0; y < High; ++y)
        for (int x = 0; x < Wide; ++x) {
            const float edge = (x == 0 || x == Wide - 1) ? 0.7f : 1.0f;
            const Color c = _look == FloorLook::Slabs ? Color::Hex(0x8a70d0) : Color::Hex(0x8a6236);
            Put(pixels, Wide, x, y, Scaled(c, edge * (0.9f + 0.15f * Grain(x, y, 3))));
        }
    return image;
}

struct FloorSprites {
    std::map<std::string, std::shared_ptr<const Image>> boards;
    std::string plain;
    std::shared_ptr<const Image> divider;
    std::shared_ptr<const Image> area;
};

// Painted once per look and shared by every room.
const FloorSprites& SpritesOf(FloorLook _look) {
    static std::array<std::unique_ptr<FloorSprites>, 2> made;
    std::unique_ptr<FloorSprites>& sprites = made[static_cast<std::size_t>(_look)];
    if (!sprites) {
        sprites = std::make_unique<FloorSprites>();
        const std::string stem = _look == FloorLook::Slabs ? "InteriorSlab" : "ExteriorSand";
        for (int variant = 0; variant < 3; ++variant)
            sprites->boards[stem + "0" + std::to_string(variant + 1)] = PaintBoard(_look, variant);
        sprites->plain = stem + "01";
        sprites->divider = PaintDivider(_look);
        auto area = std::make_shared<Image>(1, 1);
        area->EditPixels() = {255, 255, 255, 255};
        sprites->area = area;
    }
    return *sprites;
}

engine::SpriteRenderer& Sprite(engine::GameObject& _room, const char* _name, std::shared_ptr<const Image> _image,
                               engine::Vec2 _at, engine::Vec2 _size, int _order) {
    engine::GameObject* object = _room.GetWorld().CreateObject(_name, &_room.transform());
    object->transform().localPosition = _at;
    auto* sprite = object->AddComponent<engine::SpriteRenderer>();
    sprite->image = std::move(_image);
    sprite->size = _size;
    sprite->pivot = {0.5f, 0.0f};
    sprite->sortingOrder = _order;
    return *sprite;
}

}  // namespace

void FloorBoards(engine::GameObject& _room, FloorLook _look) {
    const FloorSprites& sprites = SpritesOf(_look);
    const float floorHeight = FloorLine + HalfHeight;
    engine::SpriteRenderer& area = Sprite(_room, "Floor Area", sprites.area, {0.0f, -HalfHeight}, {2 * HalfWidth, floorHeight}, FloorOrder);
    // Only its bounds count: the boards cover it whole.
    area.visible = false;
    engine::SpriteRenderer& board = Sprite(_room, "Floor Board", sprites.boards.at(sprites.plain), {0.0f, -HalfHeight}, BoardSize, FloorOrder);
    engine::SpriteRenderer& divider =
        Sprite(_room, "Floor Divider", sprites.divider, {HalfWidth - DividerWidth * 0.5f, -HalfHeight}, {DividerWidth, floorHeight}, FloorOrder + 2);
    auto* manager = _room.AddComponent<game::BFloorBoardManager>();
    manager->floorTexture = &area;
    manager->baseBoardMainTexture = &board;
    manager->floorDivider = &divider;
    manager->boardSprites = sprites.boards;
}

}  // namespace content::room_art
