#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "content/characters/HeroineTransition.h"
#include "content/workbench/WorkbenchContent.h"
#include "engine/anim/SkeletalAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Camera2D.h"
#include "engine/render/Screen.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/store/MemoryStore.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UIImage.h"
#include "game/battle/BCameraShake.h"
#include "game/battle/BCharacterBlinker.h"
#include "game/core/ComfortSettings.h"
#include "game/workbench/BUpgradeScreenFlasher.h"
#include "tests/support/WorldFixture.h"

namespace {

using game::ComfortSettings;

class ComfortSettingsTest : public testing_support::WorldFixture {
protected:
    void SetUp() override { ComfortSettings::Reset(); }
    void TearDown() override { ComfortSettings::Reset(); }
};

// A source of flashes in a world: started once, then asked every frame how bright it is drawn.
struct FlashSource {
    std::string name;
    // Builds the source and starts it flashing far more often than three times a second.
    std::function<void(engine::World&)> start;
    // Called every frame: keeps it flashing.
    std::function<void(engine::World&, int)> drive;
    // How bright its flash is drawn now, 0 when dark.
    std::function<float(engine::World&)> brightness;
    // Flashes it shows in three seconds without reduced flashing, at least.
    std::size_t fullRateFlashes = 10;
    // A full-screen white, which reduced flashing turns into a soft tint.
    bool fullScreen = false;
};

std::vector<FlashSource> Sources() {
    // A character blinking white ten times a second.
    FlashSource blinker{"character blinker",
                        [](engine::World& _world) {
                            engine::GameObject* mesh = _world.CreateObject("Blinking Mesh");
                            mesh->AddComponent<engine::ShapeRenderer>();
                            game::BCharacterBlinker::AddBlinkForDuration(*mesh, game::BCharacterBlinker::UntilStopped, 0.1f);
                        },
                        [](engine::World&, int) {},
                        [](engine::World& _world) {
                            const engine::GameObject* mesh = _world.Find("Blinking Mesh");
                            return mesh && mesh->GetComponent<engine::ShapeRenderer>()->blink ? 1.0f : 0.0f;
                        }};
    // The full-screen glare of the heroine transition, played four times a second.
    FlashSource glare{"heroine transition glare",
                      [](engine::World& _world) { content::characters::BuildHeroineTransition(_world); },
                      [](engine::World& _world, int _frame) {
                          if (_frame % 15 != 0) return;
                          for (engine::SkeletalAnimation* rig : _world.FindObjectsOfType<engine::SkeletalAnimation>())
                              // From just before the glare, which comes 0.4 s into the clip.
                              if (auto entry = rig->SetAnimation(0, content::characters::TransitionClips::Flash, false))
                                  entry->SetTrackTime(0.3f);
                      },
                      [](engine::World& _world) {
                          const engine::GameObject* glareCanvas = _world.Find("Glare");
                          const engine::GameObject* sheet = _world.Find("GlareSheet");
                          if (!glareCanvas || !sheet || !glareCanvas->ActiveInHierarchy()) return 0.0f;
                          return glareCanvas->GetComponent<engine::Canvas>()->color.a *
                                 sheet->GetComponent<engine::CanvasGroup>()->alpha;
                      },
                      10, true};
    // The workbench's white flashing for a promotion, asked for far faster than it goes: the
    // flasher keeps itself to three a second.
    FlashSource workbench{"workbench screen flasher",
                          [](engine::World& _world) { content::workbench::BuildScreenFlasher(_world).FlashWhite(10.0f, 0.05f); },
                          [](engine::World&, int) {},
                          [](engine::World& _world) {
                              const engine::GameObject* flash = _world.Find("Flash");
                              if (!flash || !flash->ActiveInHierarchy()) return 0.0f;
                              return flash->GetComponent<engine::UIImage>()->color.a *
                                     flash->GetComponent<engine::CanvasGroup>()->alpha;
                          },
                          8, true};
    return {blinker, glare, workbench};
}

// Runs the sources together for _seconds; the real time each flash lit up and the brightest drawn.
struct FlashLog {
    std::vector<double> lit;
    float brightest = 0.0f;
};
FlashLog RunSources(engine::World& _world, const std::vector<FlashSource>& _sources, double _seconds) {
    for (const FlashSource& source : _sources) source.start(_world);
    FlashLog log;
    std::vector<bool> wasLit(_sources.size(), false);
    for (int frame = 0; frame < static_cast<int>(_seconds * 60.0); ++frame) {
        for (const FlashSource& source : _sources) source.drive(_world, frame);
        _world.Step(1.0 / 60.0);
        for (std::size_t i = 0; i < _sources.size(); ++i) {
            const float bright = _sources[i].brightness(_world);
            log.brightest = std::max(log.brightest, bright);
            const bool lit = bright > 0.01f;
            if (lit && !wasLit[i]) log.lit.push_back(engine::Time::RealtimeSinceStartup());
            wasLit[i] = lit;
        }
    }
    std::ranges::sort(log.lit);
    return log;
}

// No second holds more than three flashes (seen a frame apart at most: a source may light up
// inside a frame and be seen at its end).
void ExpectAtMostThreeASecond(const std::vector<double>& _lit) {
    for (std::size_t i = 0; i + ComfortSettings::MaxFlashesPerSecond < _lit.size(); ++i)
        EXPECT_GE(_lit[i + ComfortSettings::MaxFlashesPerSecond] - _lit[i], 1.0 - 1.0 / 60.0 - 1e-6)
            << "flashes at " << _lit[i] << " and " << _lit[i + ComfortSettings::MaxFlashesPerSecond];
}

TEST_F(ComfortSettingsTest, ReducedFlashingCapsEveryFlashSourceAtThreeASecondAndSoftensTheGlare) {
    std::vector<FlashSource> sources = Sources();
    for (const FlashSource& source : sources) {
        SCOPED_TRACE(source.name);
        for (const bool reduced : {false, true}) {
            world = std::make_unique<engine::World>();
            ComfortSettings::Reset();
            ComfortSettings::SetReducedFlashing(reduced);
            const FlashLog log = RunSources(*world, {source}, 3.0);
            if (!reduced) {
                EXPECT_GE(log.lit.size(), source.fullRateFlashes);
                continue;
            }
            EXPECT_GE(log.lit.size(), 3u) << "reduced flashing still flashes, only less often";
            ExpectAtMostThreeASecond(log.lit);
        }
    }
}

TEST_F(ComfortSettingsTest, TheCapHoldsOverEverySourceTogetherAndTheGlareBecomesASoftTint) {
    for (const bool reduced : {false, true}) {
        SCOPED_TRACE(reduced ? "reduced" : "full");
        world = std::make_unique<engine::World>();
        ComfortSettings::Reset();
        ComfortSettings::SetReducedFlashing(reduced);
        const FlashLog log = RunSources(*world, Sources(), 3.0);
        if (reduced) ExpectAtMostThreeASecond(log.lit);
        else EXPECT_GT(log.lit.size(), 6u * ComfortSettings::MaxFlashesPerSecond);
    }
    // Each full-screen white alone: a soft tint with reduced flashing.
    for (const FlashSource& source : Sources()) {
        if (!source.fullScreen) continue;
        SCOPED_TRACE(source.name);
        for (const bool reduced : {false, true}) {
            world = std::make_unique<engine::World>();
            ComfortSettings::Reset();
            ComfortSettings::SetReducedFlashing(reduced);
            const FlashLog log = RunSources(*world, {source}, 2.0);
            if (reduced) {
                EXPECT_LE(log.brightest, ComfortSettings::SoftTintAlpha + 1e-4f);
                EXPECT_GT(log.brightest, 0.1f);
            } else {
                EXPECT_GT(log.brightest, 0.8f);
            }
        }
    }
}

TEST_F(ComfortSettingsTest, ShakeStrengthScalesEveryShake) {
    engine::Screen::SetSize(2048, 1152);
    engine::GameObject* camera = world->CreateObject("Camera");
    camera->AddComponent<engine::Camera2D>();
    game::BCameraShake* shake = camera->AddComponent<game::BCameraShake>();
    StepFrames(1);
    const auto reach = [&] {
        const engine::Vec2 home = camera->transform().localPosition;
        // The same random path every time, so only the strength tells the shakes apart.
        engine::Random::Seed(engine::RandomStream::DefaultSeed);
        shake->BigShake();
        float far = 0.0f;
        for (int frame = 0; frame < 120; ++frame) {
            StepFrames(1);
            far = std::max(far, (camera->transform().localPosition - home).Length());
        }
        EXPECT_NEAR((camera->transform().localPosition - home).Length(), 0.0f, 1e-4f) << "the camera goes back to rest";
        return far;
    };
    struct Case {
        game::ShakeStrength strength;
        float share;
    };
    ComfortSettings::SetShake(game::ShakeStrength::Full);
    const float full = reach();
    ASSERT_GT(full, 1.0f);
    for (const Case c : {Case{game::ShakeStrength::Off, 0.0f}, Case{game::ShakeStrength::Half, 0.5f}}) {
        SCOPED_TRACE(static_cast<int>(c.strength));
        ComfortSettings::SetShake(c.strength);
        EXPECT_NEAR(reach(), full * c.share, full * 0.02f);
    }
}

TEST_F(ComfortSettingsTest, SettingsSurviveARestartAndDamagedOnesFallBackWithOneLogLine) {
    engine::MemoryStore store;
    engine::ScopedCurrentStore current(store);
    ComfortSettings::SetReducedFlashing(true);
    ComfortSettings::SetShake(game::ShakeStrength::Half);
    ComfortSettings::Reset();
    ComfortSettings::Load();
    EXPECT_TRUE(ComfortSettings::ReducedFlashing());
    EXPECT_EQ(ComfortSettings::Shake(), game::ShakeStrength::Half);

    store.SetInt(ComfortSettings::ShakeKey, 7);
    store.SetString(ComfortSettings::FlashingKey, "yes");
    engine::LogCapture log;
    ComfortSettings::Load();
    EXPECT_FALSE(ComfortSettings::ReducedFlashing());
    EXPECT_EQ(ComfortSettings::Shake(), game::ShakeStrength::Full);
    EXPECT_EQ(std::ranges::count(log.Text(), '\n'), 2) << log.Text();
}

}  // namespace
