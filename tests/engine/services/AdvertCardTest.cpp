#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/render/Camera2D.h"
#include "engine/render/DrawList.h"
#include "engine/render/FrameRenderer.h"
#include "engine/services/AdvertCard.h"
#include "engine/ui/UIImage.h"
#include "tests/engine/ui/UiScene.h"

using namespace engine;

namespace {

class AdvertCardTest : public testing_support::UiScene {
protected:
    void SetUp() override {
        UiScene::SetUp();
        world->CreateObject("Camera")->AddComponent<Camera2D>();
    }

    DrawList Frame() const {
        DrawList list;
        FrameRenderer::Build(*world, list);
        return list;
    }
    static std::vector<std::string> Texts(const DrawList& _list) {
        std::vector<std::string> texts;
        for (const DrawCommand& command : _list.commands)
            if (command.kind == DrawCommand::Kind::Text) texts.push_back(command.text.text);
        return texts;
    }
    static bool Has(const std::vector<std::string>& _texts, const std::string& _text) {
        return std::find(_texts.begin(), _texts.end(), _text) != _texts.end();
    }
    // The first vertex at or after _from of an opaque triangle covering the point, in draw order.
    static std::optional<std::uint32_t> OpaqueCover(const DrawList& _list, Vec2 _point, std::uint32_t _from = 0) {
        for (const DrawCommand& command : _list.commands) {
            if (command.kind != DrawCommand::Kind::Triangles) continue;
            for (std::uint32_t v = command.firstVertex; v + 2 < command.firstVertex + command.vertexCount; v += 3) {
                if (v < _from) continue;
                const Vec2 a = _list.vertices[v].position, b = _list.vertices[v + 1].position, d = _list.vertices[v + 2].position;
                const auto side = [&](Vec2 _p, Vec2 _q) { return (_q.x - _p.x) * (_point.y - _p.y) - (_q.y - _p.y) * (_point.x - _p.x); };
                const float s0 = side(a, b), s1 = side(b, d), s2 = side(d, a);
                const bool inside = (s0 >= 0 && s1 >= 0 && s2 >= 0) || (s0 <= 0 && s1 <= 0 && s2 <= 0);
                if (inside && _list.vertices[v].color.a >= 0.99f) return v;
            }
        }
        return std::nullopt;
    }
};

TEST_F(AdvertCardTest, DrawsOverEverythingWithItsLabelCountdownAndCloseControl) {
    Canvas* overlay = MakeCanvas("Overlay", 30000);
    Add<UIImage>(overlay, "panel", {0, 0}, {2048, 1152})->color = Color::Hex(0xff0000);
    AdvertCard* card = AdvertCard::Show(*world, 5.0f, [](AdvertOutcome) {});
    StepSeconds(0.5);  // past the fade-in

    DrawList list = Frame();
    std::vector<std::string> texts = Texts(list);
    EXPECT_TRUE(Has(texts, "Advert"));
    EXPECT_TRUE(Has(texts, "5"));
    // The overlay's red panel is drawn first; the card's backdrop covers every corner after it.
    const std::optional<std::uint32_t> panel = OpaqueCover(list, {1024, 576});
    ASSERT_TRUE(panel);
    for (const Vec2 corner : {Vec2{1, 1}, Vec2{2046, 1}, Vec2{1, 1150}, Vec2{2046, 1150}}) {
        SCOPED_TRACE(testing::Message() << corner.x << "," << corner.y);
        EXPECT_TRUE(OpaqueCover(list, corner, *panel + 3));
    }
    const Rect close = card->CloseControlScreenRect();
    EXPECT_GT(close.x, 1024.0f);
    EXPECT_LT(close.y, 576.0f) << "in the top right";
    EXPECT_GT(close.width, 40.0f);

    StepSeconds(2.0);
    texts = Texts(Frame());
    EXPECT_TRUE(Has(texts, "3")) << "the countdown shows the whole seconds left";
    EXPECT_FALSE(Has(texts, "5"));
    EXPECT_NEAR(card->Remaining(), 2.5f, 0.05f);
}

TEST_F(AdvertCardTest, ReportsOnceAndNotAtAllWhenTheWorldEndsUnderIt) {
    int reports = 0;
    AdvertCard* card = AdvertCard::Show(*world, 5.0f, [&](AdvertOutcome) { ++reports; });
    card->Close();
    card->Close();
    StepSeconds(6.0);
    EXPECT_EQ(reports, 1);

    AdvertCard::Show(*world, 5.0f, [&](AdvertOutcome) { ++reports; });
    StepFrames(1);
    world.reset();
    EXPECT_EQ(reports, 1);
}

}  // namespace
