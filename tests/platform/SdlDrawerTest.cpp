#include "platform/sdl/SdlDrawer.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/Image.h"
#include "engine/render/RenderMath.h"
#include "engine/render/TextMeasure.h"
#include "platform/sdl/SdlColor.h"
#include "platform/sdl/SoftwareCanvas.h"

namespace {

using engine::Color;
using engine::DrawList;
using engine::DrawText;
using engine::DrawVertex;
using engine::Rect;
using engine::Vec2;

constexpr Color Red{1, 0, 0, 1};
constexpr Color Blue{0, 0, 1, 1};
constexpr Color Black{0, 0, 0, 1};

// An axis-aligned quad in screen pixels, one colour, uv over the whole image.
void AddRect(DrawList& _list, Rect _r, Color _color, std::uint32_t _imageId = 0) {
    const DrawVertex a{{_r.x, _r.y}, _color, {0, 0}};
    const DrawVertex b{{_r.x + _r.width, _r.y}, _color, {1, 0}};
    const DrawVertex c{{_r.x + _r.width, _r.y + _r.height}, _color, {1, 1}};
    const DrawVertex d{{_r.x, _r.y + _r.height}, _color, {0, 1}};
    _list.AddQuad(a, b, c, d, _imageId);
}

// The same quad as a run of its own with a content key, as one renderer's triangles come.
void AddKeyedRect(DrawList& _list, Rect _r, Color _top, Color _bottom, std::uint64_t _key, std::uint32_t _imageId = 0) {
    const engine::DrawVertex a{{_r.x, _r.y}, _top, {0, 0}};
    const engine::DrawVertex b{{_r.x + _r.width, _r.y}, _top, {1, 0}};
    const engine::DrawVertex c{{_r.x + _r.width, _r.y + _r.height}, _bottom, {1, 1}};
    const engine::DrawVertex d{{_r.x, _r.y + _r.height}, _bottom, {0, 1}};
    const engine::DrawVertex triangles[] = {a, b, c, a, c, d};
    engine::AppendTriangles(_list, triangles, _imageId, _key);
}

::testing::AssertionResult Near(Color _actual, Color _expected) {
    const float tolerance = 2.5f / 255.0f;
    if (std::abs(_actual.r - _expected.r) <= tolerance && std::abs(_actual.g - _expected.g) <= tolerance &&
        std::abs(_actual.b - _expected.b) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << _actual.r << ", " << _actual.g << ", " << _actual.b
                                         << "), expected (" << _expected.r << ", " << _expected.g << ", "
                                         << _expected.b << ")";
}

class SdlDrawerTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        fonts = platform::SdlFonts::Open(platform::FontFiles{}, error);
        ASSERT_TRUE(fonts) << error;
        platform::SdlFonts::InstallTextMeasure(fonts);
        canvas = platform::SoftwareCanvas::Create(Width, Height, fonts, error);
        ASSERT_TRUE(canvas) << error;
        list.Clear(Width, Height, Black);
    }

    struct Ink {
        int lit = 0;
        int notRed = 0;
        int minX = 1 << 30, maxX = -1;
    };
    // The pixels inside the box that differ from the black background.
    Ink InkIn(int _x0, int _y0, int _x1, int _y1) {
        Ink ink;
        for (int y = _y0; y < _y1; ++y)
            for (int x = _x0; x < _x1; ++x) {
                const Color c = canvas->ReadPixel(x, y);
                if (c.r + c.g + c.b <= 0.3f) continue;
                ++ink.lit;
                if (c.g > 0.05f || c.b > 0.05f) ++ink.notRed;
                ink.minX = std::min(ink.minX, x);
                ink.maxX = std::max(ink.maxX, x);
            }
        return ink;
    }

    static constexpr int Width = 160;
    static constexpr int Height = 100;
    std::shared_ptr<platform::SdlFonts> fonts;
    std::unique_ptr<platform::SoftwareCanvas> canvas;
    DrawList list;
};

TEST_F(SdlDrawerTest, DrawsColouredQuadTexturedQuadAndText) {
    // A 2×2 picture, one colour per corner, drawn 40×40 so each texel covers 20×20 pixels.
    engine::Image image(2, 2);
    const std::uint8_t texels[16] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 0, 255};
    std::copy(std::begin(texels), std::end(texels), image.EditPixels().begin());

    AddRect(list, {10, 10, 30, 30}, Red);
    AddRect(list, {60, 10, 40, 40}, Color::White(), image.Id());
    list.AddText(DrawText{"Hello", {10, 60}, 24, Red, false});
    canvas->Draw(list);

    EXPECT_TRUE(Near(canvas->ReadPixel(25, 25), Red));
    EXPECT_TRUE(Near(canvas->ReadPixel(5, 5), Black));
    EXPECT_TRUE(Near(canvas->ReadPixel(45, 25), Black));
    const struct {
        int x, y;
        Color expected;
    } texelCases[] = {{70, 20, Red}, {90, 20, {0, 1, 0, 1}}, {70, 40, Blue}, {90, 40, {1, 1, 0, 1}}};
    for (const auto& c : texelCases) {
        SCOPED_TRACE(testing::Message() << "pixel " << c.x << "," << c.y);
        EXPECT_TRUE(Near(canvas->ReadPixel(c.x, c.y), c.expected));
    }
    const Vec2 textSize = engine::TextMeasure::Measure("Hello", 24);
    const Ink ink = InkIn(10, 60, 10 + static_cast<int>(textSize.x), 60 + static_cast<int>(textSize.y));
    EXPECT_GT(ink.lit, 40);
    EXPECT_EQ(ink.notRed, 0) << "text not in its colour";
    EXPECT_EQ(InkIn(0, 55, Width, 60).lit, 0) << "text drawn above its top edge";
}

TEST_F(SdlDrawerTest, BlendsVertexAlphaOverWhatIsBelow) {
    AddRect(list, {0, 0, 40, 40}, Red);
    AddRect(list, {0, 0, 40, 40}, Blue.WithAlpha(0.5f));
    canvas->Draw(list);
    EXPECT_TRUE(Near(canvas->ReadPixel(20, 20), {0.5f, 0, 0.5f, 1}));
}

TEST_F(SdlDrawerTest, ClipRectanglesLimitDrawingUntilCleared) {
    const struct {
        const char* name;
        Rect clip;
        int insideX, insideY;
    } cases[] = {{"left half", {0, 0, 80, 100}, 40, 50}, {"inner box", {20, 30, 10, 10}, 25, 35}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        list.Clear(Width, Height, Black);
        list.SetClip(c.clip);
        AddRect(list, {0, 0, Width, Height}, Red);
        list.ClearClip();
        AddRect(list, {150, 90, 10, 10}, Blue);
        canvas->Draw(list);
        EXPECT_TRUE(Near(canvas->ReadPixel(c.insideX, c.insideY), Red));
        EXPECT_TRUE(Near(canvas->ReadPixel(120, 50), Black)) << "drawn outside the clip";
        EXPECT_TRUE(Near(canvas->ReadPixel(155, 95), Blue)) << "clip still on after ClearClip";
    }
}

TEST_F(SdlDrawerTest, EmptyClipHidesEverything) {
    list.SetClip({30, 30, 0, 0});
    AddRect(list, {0, 0, Width, Height}, Red);
    canvas->Draw(list);
    EXPECT_EQ(InkIn(0, 0, Width, Height).lit, 0);
}

TEST_F(SdlDrawerTest, ImageTexturesFollowVersionsAndDieWithTheImage) {
    auto image = std::make_unique<engine::Image>(1, 1);
    const auto paint = [&](std::uint8_t _r, std::uint8_t _g, std::uint8_t _b) {
        auto& pixels = image->EditPixels();
        pixels = {_r, _g, _b, 255};
    };
    paint(255, 0, 0);
    AddRect(list, {0, 0, 20, 20}, Color::White(), image->Id());
    canvas->Draw(list);
    EXPECT_TRUE(Near(canvas->ReadPixel(10, 10), Red));

    paint(0, 0, 255);
    canvas->Draw(list);
    EXPECT_TRUE(Near(canvas->ReadPixel(10, 10), Blue)) << "edited image not uploaded again";
    EXPECT_EQ(canvas->Drawer().Textures().Size(), 1u);

    image.reset();
    canvas->Draw(list);
    EXPECT_TRUE(Near(canvas->ReadPixel(10, 10), Black)) << "a destroyed image's triangles were drawn";
    EXPECT_EQ(canvas->Drawer().Textures().Size(), 0u);
}

TEST_F(SdlDrawerTest, BrokenTriangleRunIsSkipped) {
    AddRect(list, {0, 0, 20, 20}, Red);
    list.commands.back().vertexCount = 600;
    engine::DrawCommand past;
    past.firstVertex = 5000;
    past.vertexCount = 3;
    list.commands.push_back(past);
    canvas->Draw(list);
    EXPECT_TRUE(Near(canvas->ReadPixel(10, 10), Red));
}

TEST_F(SdlDrawerTest, TextCacheStaysBounded) {
    const std::size_t capacity = platform::SdlTextCache::Capacity;
    for (std::size_t i = 0; i < capacity + 20; ++i) {
        list.Clear(Width, Height, Black);
        list.AddText(DrawText{fmt::format("t{}", i), {0, 0}, 12, Color::White(), false});
        canvas->Draw(list);
    }
    EXPECT_EQ(canvas->Drawer().Texts().Size(), capacity);
    EXPECT_GT(InkIn(0, 0, 40, 20).lit, 5) << "the newest line was not drawn";
}

TEST_F(SdlDrawerTest, InstalledMeasureUsesTheFontsRealAdvances) {
    const Vec2 wide = engine::TextMeasure::Measure("WWW", 32);
    const Vec2 narrow = engine::TextMeasure::Measure("iii", 32);
    EXPECT_GT(wide.x, 2.0f * narrow.x) << "measured with a fixed advance";
    EXPECT_EQ(wide.y, static_cast<float>(TTF_FontHeight(fonts->Get(32, false))));

    list.AddText(DrawText{"WWW", {4, 10}, 32, Red, false});
    canvas->Draw(list);
    const Ink ink = InkIn(0, 0, Width, Height);
    ASSERT_GT(ink.lit, 0);
    EXPECT_GE(ink.minX, 4);
    EXPECT_LE(ink.maxX, 4 + static_cast<int>(wide.x));
    EXPECT_GT(ink.maxX, 4 + static_cast<int>(wide.x * 0.8f)) << "measure much wider than the ink";
}

TEST_F(SdlDrawerTest, ConsecutiveRunsOfOneImageGoToSdlAsOneCallInTheirOrder) {
    engine::Image image(1, 1);
    image.EditPixels() = {0, 255, 0, 255};
    const auto key = [] { return DrawList::NewContentKey(); };
    // Three flat runs, each a command of its own; the last one half transparent over the second.
    AddKeyedRect(list, {0, 0, 60, 60}, Red, Red, key());
    AddKeyedRect(list, {30, 30, 60, 60}, Blue, Blue, key());
    AddKeyedRect(list, {70, 70, 20, 20}, Color::White().WithAlpha(0.5f), Color::White().WithAlpha(0.5f), key());
    AddKeyedRect(list, {100, 0, 40, 40}, Color::White(), Color::White(), key(), image.Id());
    AddKeyedRect(list, {110, 10, 40, 40}, Red, Red, key());
    ASSERT_EQ(list.commands.size(), 5u);
    canvas->Draw(list);

    // The flat runs go as one batch, which the software renderer splits where opaque triangles
    // (drawn without blending) meet translucent ones; then the textured run; then the last one.
    ASSERT_TRUE(canvas->Drawer().Software());
    EXPECT_EQ(canvas->Drawer().LastCounts().drawCalls, 4u);
    EXPECT_EQ(canvas->Drawer().LastCounts().vertices, 30u);
    const struct {
        int x, y;
        Color expected;
    } pixels[] = {{15, 15, Red}, {45, 45, Blue}, {65, 65, Blue}, {80, 80, {0.5f, 0.5f, 1, 1}}, {105, 5, {0, 1, 0, 1}},
                  {120, 20, Red}, {145, 45, Red}};
    for (const auto& p : pixels) {
        SCOPED_TRACE(testing::Message() << "pixel " << p.x << "," << p.y);
        EXPECT_TRUE(Near(canvas->ReadPixel(p.x, p.y), p.expected));
    }
}

class SdlDrawerBackdropTest : public SdlDrawerTest {
protected:
    // Three gradients over the whole picture at _shift, under keys that stay while the bottom does.
    void AddBottom(engine::Vec2 _shift, Color _tint = Color::White()) {
        const Rect whole{_shift.x - 20, _shift.y - 20, Width + 40, Height + 40};
        AddKeyedRect(list, whole, Color::Hex(0x204060) * _tint, Color::Hex(0x60a0e0) * _tint, keys[0]);
        AddKeyedRect(list, whole, Color::Hex(0xff8000, 0.4f), Color::Hex(0x0080ff, 0.6f), keys[1]);
        AddKeyedRect(list, {_shift.x + 30, _shift.y + 10, 80, 70}, Color::Hex(0xffffff, 0.3f), Color::Hex(0x000000, 0.5f), keys[2]);
    }
    // A frame: the bottom, then a figure that moves every frame.
    void DrawFrame(int _frame, engine::Vec2 _shift = {}) {
        list.Clear(Width, Height, Black);
        AddBottom(_shift, tint);
        AddRect(list, {static_cast<float>(_frame * 7 % 120), 40, 20, 20}, Color::Hex(0xffff00, 0.8f));
        canvas->Draw(list);
    }
    // Every pixel of the canvas against the same list drawn on a fresh one.
    ::testing::AssertionResult LooksLikeAFreshDrawing() {
        std::string error;
        const auto fresh = platform::SoftwareCanvas::Create(Width, Height, fonts, error);
        fresh->Draw(list);
        int differing = 0;
        for (int y = 0; y < Height; ++y)
            for (int x = 0; x < Width; ++x) {
                const Color a = canvas->ReadPixel(x, y), b = fresh->ReadPixel(x, y);
                if (a.r != b.r || a.g != b.g || a.b != b.b) ++differing;
            }
        if (differing == 0) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << differing << " pixels differ from a fresh drawing";
    }
    void Renew() {
        for (std::uint64_t& key : keys) key = DrawList::NewContentKey();
    }

    std::uint64_t keys[3] = {DrawList::NewContentKey(), DrawList::NewContentKey(), DrawList::NewContentKey()};
    Color tint = Color::White();
};

TEST_F(SdlDrawerBackdropTest, ASteadyBottomIsDrawnOnceMoreThenCopiedAndLooksTheSame) {
    const std::uint32_t all = 4 * 6, figure = 6;
    const struct {
        const char* name;
        std::function<void()> change;
        engine::Vec2 shift;
        std::uint32_t drawnVertices;
        std::size_t kept;
    } frames[] = {
        {"first frame", [] {}, {}, all, 0},
        {"the same bottom again: drawn and kept", [] {}, {}, all, 3},
        {"kept bottom copied", [] {}, {}, figure, 3},
        {"and again", [] {}, {}, figure, 3},
        // A shaken camera: the same runs made again, three pixels right and two up.
        {"bottom moved as a whole", [this] { Renew(); }, {3, -2}, figure + 2 * 3 * 6, 3},
        {"back where it was", [this] { Renew(); }, {}, figure, 3},
        // A camera that moved and stays: copied moved for a while, then kept afresh where it is.
        {"moved and staying", [this] { Renew(); }, {0, 4}, figure + 3 * 6, 3},
        {"still there", [this] { Renew(); }, {0, 4}, figure + 3 * 6, 3},
        {"bottom recoloured", [this] { Renew(); tint = {0.5f, 1, 1, 1}; }, {}, all, 3},
        {"recoloured bottom steady: kept again", [] {}, {}, all, 3},
        {"new bottom copied", [] {}, {}, figure, 3},
    };
    int frame = 0;
    for (const auto& f : frames) {
        SCOPED_TRACE(f.name);
        f.change();
        DrawFrame(frame++, f.shift);
        EXPECT_EQ(canvas->Drawer().LastCounts().vertices, f.drawnVertices);
        EXPECT_EQ(canvas->Drawer().Kept(), f.kept);
        EXPECT_TRUE(LooksLikeAFreshDrawing());
    }
}

TEST_F(SdlDrawerBackdropTest, ABottomThatStaysMovedIsKeptAfreshWhereItSettled) {
    DrawFrame(0);
    DrawFrame(1);
    ASSERT_EQ(canvas->Drawer().Kept(), 3u);
    const engine::Vec2 settled{-3, 2};
    std::uint32_t vertices = 0;
    for (int frame = 2; frame < 2 + platform::SdlBackdropCache::SettleFrames + 2; ++frame) {
        Renew();
        DrawFrame(frame, settled);
        vertices = canvas->Drawer().LastCounts().vertices;
        EXPECT_TRUE(LooksLikeAFreshDrawing()) << "frame " << frame;
    }
    EXPECT_EQ(vertices, 6u) << "the settled bottom is copied as it is, with no open edges to draw";
    EXPECT_EQ(canvas->Drawer().Kept(), 3u);
}

TEST_F(SdlDrawerBackdropTest, AShakeThatMovesTheLayersApartHoldsThePictureUntilTheyComeBack) {
    DrawFrame(0);
    DrawFrame(1);
    ASSERT_EQ(canvas->Drawer().Kept(), 3u);
    // A shaken camera: the first layer stays on the screen, the others move each by its own amount,
    // so no single shift fits; only the first stays put, and it alone is not worth retaking.
    const auto shaken = [this](int _frame, float _shake) {
        list.Clear(Width, Height, Black);
        const Rect whole{-20, -20, Width + 40, Height + 40};
        AddKeyedRect(list, whole, Color::Hex(0x204060), Color::Hex(0x60a0e0), keys[0]);
        AddKeyedRect(list, {whole.x + _shake * 0.3f, whole.y, whole.width, whole.height}, Color::Hex(0xff8000, 0.4f), Color::Hex(0x0080ff, 0.6f),
                     DrawList::NewContentKey());
        AddKeyedRect(list, {30 + _shake, 10, 80, 70}, Color::Hex(0xffffff, 0.3f), Color::Hex(0x000000, 0.5f), DrawList::NewContentKey());
        AddRect(list, {static_cast<float>(_frame * 7 % 120), 40, 20, 20}, Color::Hex(0xffff00, 0.8f));
        canvas->Draw(list);
    };
    for (int frame = 2; frame < 12; ++frame) {
        shaken(frame, static_cast<float>(frame % 2 == 0 ? 3 : -3));
        EXPECT_EQ(canvas->Drawer().LastCounts().vertices, 4u * 6u) << "frame " << frame;
        EXPECT_EQ(canvas->Drawer().Kept(), 3u) << "frame " << frame << ": the picture was retaken smaller";
        EXPECT_TRUE(LooksLikeAFreshDrawing()) << "frame " << frame;
    }
    // Back where everything was, under new keys: the held picture is copied at once.
    Renew();
    DrawFrame(12);
    EXPECT_EQ(canvas->Drawer().LastCounts().vertices, 6u);
    EXPECT_TRUE(LooksLikeAFreshDrawing());

    // Layers that never come back: after the hold, the part that stays is kept on its own.
    for (int frame = 13; frame < 13 + platform::SdlBackdropCache::HoldFrames + 2; ++frame) shaken(frame, static_cast<float>(1 + frame % 4));
    EXPECT_EQ(canvas->Drawer().Kept(), 1u);
    EXPECT_TRUE(LooksLikeAFreshDrawing());
}

TEST_F(SdlDrawerBackdropTest, ABottomMovedFartherThanItsReachOrCheaperThanACopyIsDrawnAfresh) {
    DrawFrame(0);
    DrawFrame(1);
    ASSERT_EQ(canvas->Drawer().Kept(), 3u);
    Renew();
    const float far = static_cast<float>(std::min(Width, Height) / platform::SdlBackdropCache::ShiftDivisor + 2);
    DrawFrame(2, {far, 0});
    EXPECT_EQ(canvas->Drawer().LastCounts().vertices, 4u * 6u);
    EXPECT_TRUE(LooksLikeAFreshDrawing());

    // A bottom of one small shape costs less to draw than a copy of the whole picture.
    for (int frame = 0; frame < 4; ++frame) {
        list.Clear(Width, Height, Black);
        AddKeyedRect(list, {10, 10, 20, 20}, Red, Blue, keys[0]);
        canvas->Draw(list);
        EXPECT_EQ(canvas->Drawer().LastCounts().vertices, 6u);
    }
    EXPECT_TRUE(LooksLikeAFreshDrawing());
}

TEST_F(SdlDrawerTest, GradientRectanglesFilledInBandsMatchSdlsOwnTriangles) {
    // Bands pay off on big rectangles only: a bigger picture.
    constexpr int W = 640, H = 400;
    std::string error;
    const auto big = platform::SoftwareCanvas::Create(W, H, fonts, error);
    ASSERT_TRUE(big) << error;
    const struct {
        const char* name;
        Rect rect;
        Color first, second;
        bool vertical;
        bool inBands;
    } cases[] = {
        {"top to bottom", {20, 10, 600, 380}, Color::Hex(0x2a2046), Color::Hex(0x0c0a16), true, true},
        {"left to right, corners between pixels", {3.6f, 7.2f, 630.3f, 360.9f}, Color::Hex(0x806040), Color::Hex(0x604080), false, true},
        {"hanging over the edges", {-30, -12, 700, 440}, Color::Hex(0x10e0a0), Color::Hex(0x40a080), true, true},
        // Too small for its many bands, and blended bands would round differently: SDL's triangles.
        {"small", {20, 20, 100, 50}, Color::Hex(0xffffff), Color::Hex(0x0000ff), true, false},
        {"translucent over red", {20, 20, 600, 300}, Color::Hex(0xffffff, 0.1f), Color::Hex(0x0000ff, 0.9f), true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        list.Clear(W, H, Black);
        AddRect(list, {0, 0, W, H}, Red);
        const Rect& r = c.rect;
        const Color topLeft = c.first, topRight = c.vertical ? c.first : c.second;
        const Color bottomLeft = c.vertical ? c.second : c.first, bottomRight = c.second;
        list.AddQuad({{r.x, r.y}, topLeft, {}}, {{r.x + r.width, r.y}, topRight, {}}, {{r.x + r.width, r.y + r.height}, bottomRight, {}},
                     {{r.x, r.y + r.height}, bottomLeft, {}});
        big->Draw(list);
        EXPECT_EQ(big->Drawer().LastCounts().drawCalls > 4u, c.inBands);

        // The same triangles straight through SDL, on a renderer of its own.
        const platform::SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_RGBA32));
        const platform::RendererPtr sdl(SDL_CreateSoftwareRenderer(surface.get()));
        SDL_SetRenderDrawColor(sdl.get(), 255, 0, 0, 255);
        SDL_RenderClear(sdl.get());
        SDL_SetRenderDrawBlendMode(sdl.get(), SDL_BLENDMODE_BLEND);
        std::vector<SDL_Vertex> triangles;
        for (std::size_t i = 6; i < list.vertices.size(); ++i) {
            const engine::DrawVertex& v = list.vertices[i];
            triangles.push_back({{v.position.x, v.position.y}, platform::ToSdlColor(v.color), {0, 0}});
        }
        SDL_RenderGeometry(sdl.get(), nullptr, triangles.data(), static_cast<int>(triangles.size()), nullptr, 0);
        SDL_RenderFlush(sdl.get());
        int differing = 0, worst = 0;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const Color a = big->ReadPixel(x, y);
                const auto* p = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch + x * 4;
                const int d = std::max({std::abs(platform::ToByte(a.r) - p[0]), std::abs(platform::ToByte(a.g) - p[1]),
                                        std::abs(platform::ToByte(a.b) - p[2])});
                differing += d != 0;
                worst = std::max(worst, d);
            }
        EXPECT_EQ(differing, 0) << "worst by " << worst;
    }
}

class SdlDrawerPictureTest : public SdlDrawerTest {
protected:
    // A frame: a figure that moves every frame (so there is no steady bottom), then a steady run of
    // many see-through and opaque shapes (keyed by frame-independent keys unless renewed), a clip
    // holding the last of them to the left half, and a label.
    void DrawFrame(int _frame) {
        list.Clear(Width, Height, Black);
        AddRect(list, {static_cast<float>(_frame % 50), 0, 30, 30}, Blue);
        for (int i = 0; i < 40; ++i) {
            const float x = static_cast<float>(i % 10) * 15.0f, y = 20.0f + static_cast<float>(i / 10) * 15.0f;
            AddKeyedRect(list, {x, y, 20, 20}, Color::Hex(0xff8000, 0.35f + 0.015f * i), Color::Hex(0x30c0ff, 0.6f), keys[i]);
        }
        list.SetClip({0, 0, 80, Height});
        AddKeyedRect(list, {60, 70, 60, 20}, Red, Red, keys[40]);
        list.ClearClip();
        list.AddText(DrawText{"Hello", {90, 75}, 20, Color::White(), false});
        canvas->Draw(list);
    }
    struct Difference {
        int pixels = 0, most = 0;
    };
    Difference FromAFreshDrawing() {
        std::string error;
        const auto fresh = platform::SoftwareCanvas::Create(Width, Height, fonts, error, platform::SdlDrawer::Pictures::None);
        fresh->Draw(list);
        Difference difference;
        for (int y = 0; y < Height; ++y)
            for (int x = 0; x < Width; ++x) {
                const Color a = canvas->ReadPixel(x, y), b = fresh->ReadPixel(x, y);
                const int levels = static_cast<int>(
                    std::lround(255.0f * std::max({std::fabs(a.r - b.r), std::fabs(a.g - b.g), std::fabs(a.b - b.b)})));
                difference.pixels += levels > 0;
                difference.most = std::max(difference.most, levels);
            }
        return difference;
    }

    std::vector<std::uint64_t> keys = [] {
        std::vector<std::uint64_t> made;
        for (int i = 0; i < 41; ++i) made.push_back(DrawList::NewContentKey());
        return made;
    }();
};

TEST_F(SdlDrawerPictureTest, ASteadyRunIsBlendedInFromItsPictureAndLooksTheSame) {
    const std::uint32_t all = 6 + 41 * 6, moving = 6;
    // Until a run has been drawn PaintAfterFrames times running it is drawn as it is.
    const int waiting = platform::SdlPictureCache::PaintAfterFrames - 1;
    const struct {
        const char* name;
        std::function<void()> change;
        int repeat;
        std::uint32_t drawnVertices;
        int mostDifference;
    } frames[] = {
        {"first frame", [] {}, 1, all, 0},
        {"the run steady", [] {}, waiting, all, 0},
        // Overlapping see-through shapes blended as one picture round a few levels differently.
        {"steady long enough: painted and blended", [] {}, 1, moving + 6, 4},
        {"from the picture", [] {}, 1, moving + 6, 4},
        // One shape of the run changes: the run is drawn as it is until it has been steady again.
        {"a shape recoloured", [this] { keys[7] = DrawList::NewContentKey(); }, 1, all, 0},
        {"steady", [] {}, waiting, all, 0},
        {"steady long enough", [] {}, 1, moving + 6, 4},
    };
    int frame = 0;
    for (const auto& f : frames) {
        SCOPED_TRACE(f.name);
        f.change();
        for (int i = 0; i < f.repeat; ++i) {
            DrawFrame(frame++);
            EXPECT_EQ(canvas->Drawer().LastCounts().vertices, f.drawnVertices) << "repeat " << i;
        }
        const Difference difference = FromAFreshDrawing();
        EXPECT_LE(difference.most, f.mostDifference);
    }
    // The clipped shape sits between clip changes: never in a picture, and still clipped.
    EXPECT_TRUE(Near(canvas->ReadPixel(70, 80), Red));
    EXPECT_FALSE(Near(canvas->ReadPixel(110, 80), Red)) << "drawn outside its clip";
    EXPECT_GE(canvas->Drawer().KeptPictures(), 1u);
}

TEST_F(SdlDrawerPictureTest, APictureIsCopiedInPiecesWithoutItsEmptyStretchesAndOpaquePartsExactly) {
    // A steady run of opaque squares in two far corners and a see-through one between them: its
    // picture spans the whole canvas, nearly all of it empty.
    const auto frame = [this](int _frame) {
        list.Clear(Width, Height, Black);
        AddRect(list, {static_cast<float>(_frame % 50), 60, 30, 30}, Blue);
        for (int i = 0; i < 30; ++i) {
            const float x = i < 15 ? 2.0f + static_cast<float>(i) : static_cast<float>(Width) - 40.0f + static_cast<float>(i - 15);
            const float y = i < 15 ? 2.0f : static_cast<float>(Height) - 40.0f;
            AddKeyedRect(list, {x, y, 20, 20}, Color::Hex(0x20a040), Color::Hex(0xa0ff40), keys[static_cast<std::size_t>(i)]);
        }
        AddKeyedRect(list, {70, 34, 12, 12}, Color::Hex(0xff8000, 0.5f), Color::Hex(0xff8000, 0.5f), keys[30]);
        canvas->Draw(list);
    };
    for (int f = 0; f < platform::SdlPictureCache::PaintAfterFrames + 2; ++f) frame(f);
    ASSERT_EQ(canvas->Drawer().LastCounts().vertices, 6u) << "the run was not drawn from its picture";
    // The moving square, then a few pieces: each corner's squares and the see-through one.
    EXPECT_GE(canvas->Drawer().LastCounts().drawCalls, 1u + 3u);
    EXPECT_LE(canvas->Drawer().LastCounts().drawCalls, 1u + 3u * 3u) << canvas->Drawer().LastCounts().drawCalls;
    const Difference difference = FromAFreshDrawing();
    EXPECT_LE(difference.most, 1) << "only the see-through square may round differently";
    EXPECT_LE(difference.pixels, 12 * 12);
}

TEST_F(SdlDrawerPictureTest, KeptPicturesStayWithinTheirBudgetTheLeastRecentlyUsedGoingFirst) {
    // A steady run whose picture spans the whole canvas (two far corners), renewed again and again:
    // each renewal paints a new picture, and no more than the budget's screens are ever kept.
    const auto frame = [this](int _frame) {
        list.Clear(Width, Height, Black);
        AddRect(list, {static_cast<float>(_frame % 50), 60, 30, 30}, Blue);
        for (int i = 0; i < 30; ++i) {
            const float x = i < 15 ? 2.0f + static_cast<float>(i) : static_cast<float>(Width) - 40.0f + static_cast<float>(i - 15);
            const float y = i < 15 ? 2.0f : static_cast<float>(Height) - 40.0f;
            AddKeyedRect(list, {x, y, 20, 20}, Color::Hex(0x20a040), Color::Hex(0xa0ff40), keys[static_cast<std::size_t>(i)]);
        }
        canvas->Draw(list);
    };
    int f = 0;
    for (int renewal = 0; renewal < 5; ++renewal) {
        SCOPED_TRACE(renewal);
        for (std::uint64_t& key : keys) key = DrawList::NewContentKey();
        for (int i = 0; i < platform::SdlPictureCache::PaintAfterFrames + 1; ++i) frame(f++);
        EXPECT_EQ(canvas->Drawer().LastCounts().vertices, 6u) << "the renewed run was not drawn from its picture";
        EXPECT_LE(canvas->Drawer().KeptPictures(), static_cast<std::size_t>(platform::SdlPictureCache::BudgetScreens));
    }
}

}  // namespace
