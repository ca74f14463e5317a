#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/render/Camera2D.h"
#include "engine/render/DrawList.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/Screen.h"
#include "game/battle/BCameraShake.h"
#include "game/core/BattleManager.h"
#include "game/core/SaveLoadManager.h"
#include "game/tutorial/BTutorialManager.h"
#include "platform/sdl/SoftwareCanvas.h"
#include "src/AppBoot.h"
#include "tests/support/GameplaySession.h"

namespace {

class BattleDrawingTest : public testing_support::GameplaySession {
protected:
    void SetUp() override {
        std::string error;
        fonts = platform::SdlFonts::Open(platform::FontFiles{}, error);
        ASSERT_TRUE(fonts) << error;
        platform::SdlFonts::InstallTextMeasure(fonts);
        engine::Screen::SetSize(Width, Height);
        canvas = platform::SoftwareCanvas::Create(Width, Height, fonts, error);
        ASSERT_TRUE(canvas) << error;
    }

    struct Difference {
        int pixels = 0;  // that differ at all
        int most = 0;    // levels (0-255) of the largest difference
    };
    // The canvas against the same list drawn on a fresh canvas, which keeps no pictures.
    Difference FromAFreshDrawing(const engine::DrawList& _list) {
        std::string error;
        const auto fresh = platform::SoftwareCanvas::Create(Width, Height, fonts, error, platform::SdlDrawer::Pictures::None);
        fresh->Draw(_list);
        Difference difference;
        for (int y = 0; y < Height; ++y)
            for (int x = 0; x < Width; ++x) {
                const engine::Color a = canvas->ReadPixel(x, y), b = fresh->ReadPixel(x, y);
                const int levels = static_cast<int>(
                    std::lround(255.0f * std::max({std::fabs(a.r - b.r), std::fabs(a.g - b.g), std::fabs(a.b - b.b)})));
                difference.pixels += levels > 0;
                difference.most = std::max(difference.most, levels);
            }
        return difference;
    }

    static bool CameraShaken() {
        const game::BCameraShake* shake = game::BCameraShake::Instance();
        const engine::Camera2D* camera = engine::Camera2D::Main();
        return shake && camera && camera->transform().GetPosition() != shake->positionBeforeShake;
    }

    static constexpr int Width = 640, Height = 360;
    std::shared_ptr<platform::SdlFonts> fonts;
    std::unique_ptr<platform::SoftwareCanvas> canvas;
};

TEST_F(BattleDrawingTest, FramesDrawnFromKeptPicturesLookAsIfDrawnAfresh) {
    app::SkipTutorialInSave();
    // The battle alone: the run timer's lesson would lay its see-through hint over a third of it.
    game::BTutorialManager::ShownTimer = true;
    game::SaveLoadManager::Save();
    Play(0.0);
    for (int frame = 0; frame < 60 * 40 && !game::BattleManager::InBattle(); ++frame) StepFrame();
    ASSERT_TRUE(game::BattleManager::InBattle());

    engine::DrawList list;
    int kept = 0, pictured = 0, roomKept = 0;
    // Two seconds of battle: a hit shakes the camera, which moves the backdrop layers behind the
    // room each by its own part of the shake; the kept picture is held until they come back.
    for (int frame = 0; frame < 120; ++frame) {
        StepFrame();
        engine::FrameRenderer::Build(*world, list);
        canvas->Draw(list);
        const platform::SdlBackdropCache::Plan& plan = canvas->Drawer().LastBackdrop();
        // A shaken camera moves the kept room by a fraction of a pixel: only still frames compare.
        if (plan.kept == 0 || plan.shift.x != 0 || plan.shift.y != 0 || CameraShaken()) continue;
        ++kept;
        std::size_t room = 0;
        for (std::size_t c = 0; c < plan.kept; ++c) room += list.commands[c].vertexCount;
        roomKept += room > 1000u;
        EXPECT_LE(canvas->Drawer().LastCounts().vertices, list.vertices.size() - room) << "the kept room was drawn again";
        pictured += canvas->Drawer().LastCounts().vertices < list.vertices.size() - room;
        // The room's picture is its pixels; the pictures of runs above it are blended in whole,
        // which may round a few levels differently where they are see-through: where see-through
        // layers stack (the soft rings of a shadow), a fresh drawing rounds down at every layer
        // and the picture once, up to 3 levels apart. A stale or misplaced picture is far off.
        const Difference difference = FromAFreshDrawing(list);
        EXPECT_LE(difference.most, 3) << "frame " << frame;
        EXPECT_LT(difference.pixels, Width * Height / 10) << "frame " << frame;
    }
    EXPECT_GT(kept, 20) << "the bottom of the frame was not kept";
    EXPECT_GT(roomKept, kept * 3 / 4) << "the room behind the battle was not kept through the shakes";
    EXPECT_GT(pictured, 10) << "nothing above the room was drawn from a picture";
}

}  // namespace
