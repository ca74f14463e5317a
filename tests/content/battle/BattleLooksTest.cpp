/*
 * Draws enemies and heroines in a cave room with the software renderer and checks the pixels read
 * back, saving the pictures along the way. A character is built and placed, its rig is posed at a
 * chosen time of a clip, and the world is turned into a draw list and painted. The first two tests
 * compare the result with a grab of the room taken before that character came in. The last one
 * works at 2048x1152 and looks at single points of the enemy's bars instead. The screen size is
 * shared engine state, so the setups set it and the teardown puts it back.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/battle/EnemyBodies.h"
#include "content/characters/CharacterContent.h"
#include "content/world/RoomArt.h"
#include "engine/anim/SkeletalAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera2D.h"
#include "engine/render/DrawList.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/Templates.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/BCameraBattleZoom.h"
#include "platform/sdl/SdlFonts.h"
#include "platform/sdl/SoftwareCanvas.h"
#include "tests/support/WorldFixture.h"

namespace {

namespace fs = std::filesystem;
using content::battle::EnemyLook;
using engine::Color;
using engine::Vec2;

// Draws battle scenes the way the game frames them: a cavern room filling the screen, the
// heroine left of its centre and the enemy right of it, placed as the world-map generator places
// enemies. The pictures go to SKERRY_LOOK_DIR when it is set (to look at them), else a temp folder.
class BattleLooks : public testing_support::WorldFixture {
protected:
    // Grab() and Changed() index their pixels by this size, so they fit only a canvas of 1024x576
    // and not the larger one of NativeBattleScenes.
    static constexpr int Width = 1024;
    static constexpr int Height = 576;
    // The generator's offset from the room's centre at a 16:9 screen.
    static constexpr float AgentOffset = 512.0f;

    void SetUp() override {
        // Has to come before PlaceHeroine(), which instantiates the heroines by path.
        content::RegisterCharacters();
        engine::Screen::SetSize(Width, Height);
        std::string error;
        fonts = platform::SdlFonts::Open(platform::FontFiles{}, error);
        ASSERT_TRUE(fonts) << error;
        canvas = platform::SoftwareCanvas::Create(Width, Height, fonts, error);
        ASSERT_TRUE(canvas) << error;
        world->CreateObject("Camera")->AddComponent<engine::Camera2D>();
        engine::GameObject* room = world->CreateObject("Room");
        // A cave draws its own wall behind the floor, as the backdrop would in the game; its floor
        // is tiled before the first frame.
        content::room_art::CaveShell(*room, 0);
        StepFrames(1);
        const char* dir = std::getenv("SKERRY_LOOK_DIR");
        // The process id keeps test processes running side by side out of each other's folder.
        folder = dir ? fs::path(dir) : fs::path(::testing::TempDir()) / ("battle-looks-" + std::to_string(::getpid()));
        fs::create_directories(folder);
    }
    void TearDown() override {
        engine::Screen::SetSize(2048, 1152);
        // Only the temp folder is removed; pictures written to a folder the caller chose stay
        // there.
        if (!std::getenv("SKERRY_LOOK_DIR")) fs::remove_all(folder);
    }

    // Puts the body at the enemy's spot, measures its mesh and lowers it by half the height. A
    // mesh 300 high ends at y = -150, which is also where the heroine is put. Without a renderer
    // or bounds it stays at y = 0.
    engine::GameObject* PlaceEnemy(EnemyLook _look) {
        const content::battle::EnemyBody body = content::battle::BuildEnemyBody(*world, _look);
        Vec2 position{AgentOffset, 0.0f};
        body.root->transform().SetPosition(position);
        if (const engine::Renderer* mesh = body.root->GetComponentInChildren<engine::Renderer>())
            if (const auto bounds = mesh->WorldBounds()) position.y -= bounds->height * 0.5f;
        body.root->transform().SetPosition(position);
        return body.root;
    }

    // Returns the rig on the template's root object, or null if the root has none. The caller
    // removes the heroine by destroying the rig's game object.
    engine::SkeletalAnimation* PlaceHeroine(std::string_view _path) {
        engine::GameObject* heroine = engine::Templates::Instantiate(_path);
        heroine->transform().SetPosition({-AgentOffset, -150.0f});
        return heroine->GetComponent<engine::SkeletalAnimation>();
    }

    // Freezes the rig at one moment of a clip. ApplyPose() takes effect without a frame being
    // stepped, so the time stays exactly _time. A missing clip ends only this function; the
    // calling test goes on with the rig as it was.
    static void Pose(engine::SkeletalAnimation& _rig, std::string_view _clip, float _time) {
        auto entry = _rig.SetAnimation(0, _clip, false);
        ASSERT_NE(entry, nullptr) << _clip;
        entry->SetTrackTime(_time);
        _rig.ApplyPose();
    }

    void Draw() {
        engine::DrawList list;
        engine::FrameRenderer::Build(*world, list);
        canvas->Draw(list);
    }

    void Save(const std::string& _name) {
        std::string error;
        ASSERT_TRUE(canvas->SavePng((folder / (_name + ".png")).string(), error)) << error;
    }

    // Pixels of the screen rectangle that differ from a picture taken before.
    int Changed(const std::vector<Color>& _before, int _x0, int _y0, int _x1, int _y1) {
        int changed = 0;
        // Looks at every second pixel both ways, so a count stands for about four times as many
        // pixels: 2500 means roughly 10,000. The right and bottom edges are not included.
        for (int y = _y0; y < _y1; y += 2)
            for (int x = _x0; x < _x1; x += 2) {
                const Color a = _before[static_cast<std::size_t>(y * Width + x)], b = canvas->ReadPixel(x, y);
                // Adds up the differences of the three channels; 0.06 is about 15 steps of 255 in
                // total, so slight shifts in shade do not count.
                if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 0.06f) ++changed;
            }
        return changed;
    }

    std::vector<Color> Grab() {
        // Stored row by row, the order Changed() reads: the pixel at x = 10, y = 2 is entry 2 *
        // 1024 + 10 = 2058.
        std::vector<Color> pixels(static_cast<std::size_t>(Width * Height));
        for (int y = 0; y < Height; ++y)
            for (int x = 0; x < Width; ++x) pixels[static_cast<std::size_t>(y * Width + x)] = canvas->ReadPixel(x, y);
        return pixels;
    }

    std::shared_ptr<platform::SdlFonts> fonts;
    std::unique_ptr<platform::SoftwareCanvas> canvas;
    fs::path folder;
};

TEST_F(BattleLooks, EveryEnemyDrawsAtItsPlaceInIdleAndMidAttack) {
    for (EnemyLook look : content::battle::AllEnemyLooks) {
        const std::string name(content::battle::EnemyLookName(look));
        SCOPED_TRACE(name);
        Draw();
        // Taken anew for each enemy, before it is placed, so that the differences come from this
        // enemy alone.
        const std::vector<Color> empty = Grab();
        engine::GameObject* enemy = PlaceEnemy(look);
        auto* rig = enemy->GetComponentInChildren<engine::SkeletalAnimation>();
        StepFrames(1);
        Draw();
        Save(name + "-Idle");
        // Right of the centre, between the top of the screen and the floor line: a body-sized
        // patch of the room is covered.
        EXPECT_GT(Changed(empty, Width / 2 + 100, 40, Width - 60, Height - 80), 2500);
        EXPECT_LT(Changed(empty, 0, 0, Width / 2 - 40, Height), 50) << "nothing drawn on the heroine's side";
        const char* attack = content::battle::UsesSpinAttack(look) ? "Attack" : "Attack1";
        // Dereferenced unchecked: an enemy needs the clip "Attack" if it uses the spin attack, and
        // "Attack1" otherwise.
        const engine::ClipData& clip = *rig->FindClip(attack);
        // The telegraph at its brightest: mid-blink, or just before the blow.
        const auto blink = clip.FindEventWithName("BlinkStart"), stop = clip.FindEventWithName("BlinkStop");
        // With a blink from 0.2 s to 0.4 s this gives 0.3 s. If either event is missing, a clip of
        // 1 s gives 0.5 s, a tenth of a second before the fallback blow below.
        const float flare = blink && stop ? (blink->time + stop->time) * 0.5f : clip.Duration() * 0.6f - 0.1f;
        // Clips without an AttackHit event count as striking at 60% of their length.
        const float blow = clip.FindEventWithName("AttackHit") ? clip.FindEventWithName("AttackHit")->time : clip.Duration() * 0.6f;
        for (const auto& [label, time] : {std::pair{"telegraph", flare}, std::pair{"blow", blow}}) {
            Pose(*rig, attack, time);
            Draw();
            Save(name + "-" + attack + "-" + label);
        }
        for (const char* other : {"Attack2", "Block", "Stun", "DeathIdle", "TakeHitNormal"}) {
            // These clips are optional: an enemy lacking one is skipped, not failed.
            if (!rig->HasClip(other)) continue;
            Pose(*rig, other, std::string_view(other) == "Attack2" ? rig->GetClipDuration(other) * 0.6f : 0.1f);
            Draw();
            Save(name + "-" + other);
        }
        world->Destroy(enemy);
        // The frame lets the destroyed body go before the next round grabs its empty room; a
        // leftover would become part of the reference picture.
        StepFrames(1);
    }
}

TEST_F(BattleLooks, EveryHeroineDrawsHerBattleClipsOnHerSideOfTheRoom) {
    const std::string_view paths[] = {content::CharacterPaths::Cinderjack, content::CharacterPaths::Zipstreak,
                                      content::CharacterPaths::Voltcrag};
    // Placed before the grab, so the enemy belongs to the reference picture and only the heroine
    // counts as a change.
    PlaceEnemy(EnemyLook::Scuba);
    StepFrames(1);
    Draw();
    const std::vector<Color> empty = Grab();
    for (std::string_view path : paths) {
        // The part after the last slash; a path without one is used whole, as npos + 1 wraps to 0.
        const std::string name(path.substr(path.rfind('/') + 1));
        SCOPED_TRACE(name);
        engine::SkeletalAnimation* rig = PlaceHeroine(path);
        ASSERT_NE(rig, nullptr);
        // One picture: a clip and the event whose time is shown. A null event, or one the clip
        // lacks, means 0.1 s into the clip.
        struct Shot {
            const char* clip;
            const char* event;
        };
        const Shot shots[] = {{"Attack1", "Attack1Contact"}, {"Attack2", "Attack2Contact"}, {"Attack3", "Attack3Contact"},
                              {"ChargeAttack", "ChargeStart"}, {"ChargeAttack", "ChargeContact"}, {"Block", nullptr},
                              {"TakeHitNormal", nullptr},      {"Stun", nullptr},                 {"DeathIdle", nullptr}};
        for (const Shot& shot : shots) {
            const engine::ClipData* clip = rig->FindClip(shot.clip);
            ASSERT_NE(clip, nullptr) << shot.clip;
            const auto event = shot.event ? clip->FindEventWithName(shot.event) : std::nullopt;
            Pose(*rig, shot.clip, event ? event->time : 0.1f);
            Draw();
            // The event goes into the file name because ChargeAttack is shot twice, and the second
            // picture would otherwise overwrite the first.
            Save(name + "-" + shot.clip + (shot.event ? std::string("-") + shot.event : std::string()));
            EXPECT_GT(Changed(empty, 40, 40, Width / 2 - 60, Height - 60), 600) << shot.clip;
        }
        world->Destroy(&rig->gameObject());
        StepFrames(1);
    }
}

// At the native resolution, where the game is laid out: each enemy squares up to the heroine with
// its bars floating over it.
class NativeBattleScenes : public BattleLooks {
protected:
    void SetUp() override {
        // The base setup comes first because it opens the fonts, builds the room and makes the
        // folder; after it only the screen size and the canvas are replaced.
        BattleLooks::SetUp();
        engine::Screen::SetSize(2048, 1152);
        std::string error;
        canvas = platform::SoftwareCanvas::Create(2048, 1152, fonts, error);
        ASSERT_TRUE(canvas) << error;
    }
};

TEST_F(NativeBattleScenes, ShowEachEnemyWithItsBarsFacingTheHeroine) {
    engine::SkeletalAnimation* heroine = PlaceHeroine(content::CharacterPaths::Cinderjack);
    const auto* camera = engine::Camera2D::Main();
    ASSERT_NE(camera, nullptr);
    for (EnemyLook look : content::battle::AllEnemyLooks) {
        const std::string name(content::battle::EnemyLookName(look));
        SCOPED_TRACE(name);
        engine::GameObject* enemy = PlaceEnemy(look);
        StepFrames(1);
        // Posed after the frame step, which could otherwise move the clip on from the moment of
        // contact. The same heroine serves for each enemy, so she is posed again every round.
        Pose(*heroine, "Attack1", heroine->FindClip("Attack1")->FindEventWithName("Attack1Contact")->time);
        Draw();
        Save("native-" + name);
        // The health bar's red fill shows at the middle of the bar.
        const engine::GameObject* bars = nullptr;
        // Searches the direct children of the enemy's root only, so the bars must hang right under
        // it by this name.
        for (engine::Transform* child : enemy->transform().Children())
            if (child->gameObject().name == "Health Canvas") bars = &child->gameObject();
        ASSERT_NE(bars, nullptr);
        const Vec2 at = camera->WorldToScreen(bars->transform().GetPosition() + Vec2{0.0f, 9.0f});
        // Screen y grows downwards from 0 at the top edge. The check also has to pass before the
        // pixel at this point is read.
        ASSERT_GT(at.y, 0.0f) << "on screen";
        const Color bar = canvas->ReadPixel(static_cast<int>(at.x), static_cast<int>(at.y));
        EXPECT_GT(bar.r, 0.8f);
        EXPECT_LT(bar.g, 0.4f);
        // The battle zoom must not push the bars over the top edge.
        engine::Camera2D* zoomed = engine::Camera2D::Main();
        const float baseZoom = zoomed->zoom;
        // Changes only the projection used below; nothing is drawn at this zoom. It is set back
        // afterwards because the camera is shared with the next enemy's round.
        zoomed->zoom = baseZoom * game::BCameraBattleZoom::battleZoom;
        // Half the height leads from the centre of the bars to their top: a canvas 60 high reaches
        // 30 above its position.
        const float barsTop = bars->GetComponent<engine::RectTransform>()->sizeDelta.y * 0.5f;
        EXPECT_GT(zoomed->WorldToScreen(bars->transform().GetPosition() + Vec2{0.0f, barsTop}).y, 0.0f);
        zoomed->zoom = baseZoom;
        world->Destroy(enemy);
        StepFrames(1);
    }
}

}  // namespace
