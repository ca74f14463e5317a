#include "engine/render/SpriteSheetAnimator.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "tests/engine/render/RenderTestSupport.h"

using namespace engine;

namespace {

class SpriteSheetAnimatorTest : public render_testing::RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        for (int i = 0; i < 3; ++i) images.push_back(std::make_shared<Image>(2, 2));
        GameObject* object = Make("animated");
        sprite = object->AddComponent<SpriteRenderer>();
        animator = object->AddComponent<SpriteSheetAnimator>();
        animator->Completed.Add([this](const std::string& _name) { completed.push_back(_name); });
    }

    // Three frames of separate images at 10 frames a second: 0.3 s, 18 frames of 1/60 s.
    SpriteClip Clip(std::string _name, bool _loop) const {
        return {std::move(_name), {{images[0], {}}, {images[1], {}}, {images[2], {}}}, 10.0f, _loop};
    }
    int ShownImage() const {
        for (std::size_t i = 0; i < images.size(); ++i)
            if (sprite->image == images[i]) return static_cast<int>(i);
        return -1;
    }

    std::vector<std::shared_ptr<const Image>> images;
    SpriteRenderer* sprite = nullptr;
    SpriteSheetAnimator* animator = nullptr;
    std::vector<std::string> completed;
};

TEST_F(SpriteSheetAnimatorTest, ShowsEachFrameForItsShareOfTheClip) {
    animator->AddClip(Clip("anim", false));
    ASSERT_TRUE(animator->Play("anim"));
    EXPECT_EQ(ShownImage(), 0);  // at once, before any frame runs
    struct Step {
        int frames;  // since Play
        int expected;
    };
    const Step steps[] = {{1, 0}, {5, 0}, {6, 1}, {11, 1}, {12, 2}, {17, 2}, {18, 2}, {40, 2}};
    int stepped = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.frames);
        StepFrames(s.frames - stepped);
        stepped = s.frames;
        EXPECT_EQ(animator->CurrentFrame(), s.expected);
        EXPECT_EQ(ShownImage(), s.expected);
        // A one-shot clip completes once, on the frame its 0.3 s run out, then holds its last frame.
        EXPECT_EQ(completed.size(), s.frames >= 18 ? 1u : 0u);
        EXPECT_EQ(animator->IsPlaying(), s.frames < 18);
    }
    EXPECT_EQ(completed, std::vector<std::string>{"anim"});
}

TEST_F(SpriteSheetAnimatorTest, LoopingClipWrapsAndCompletesEveryRound) {
    animator->AddClip(Clip("spin", true));
    animator->Play("spin");
    StepFrames(18);
    EXPECT_EQ(animator->CurrentFrame(), 0);
    EXPECT_EQ(completed.size(), 1u);
    StepFrames(6);
    EXPECT_EQ(ShownImage(), 1);
    StepFrames(12);
    EXPECT_EQ(completed.size(), 2u);
    EXPECT_TRUE(animator->IsPlaying());
}

TEST_F(SpriteSheetAnimatorTest, RunsOnScaledOrRealTimeAtItsSpeed) {
    struct Case {
        const char* name;
        float timeScale;
        bool unscaled;
        float speed;
        int expectedAfterSixFrames;
    };
    const Case cases[] = {
        {"scaled time, running", 1.0f, false, 1.0f, 1},
        {"scaled time, game paused", 0.0f, false, 1.0f, 0},
        {"real time, game paused", 0.0f, true, 1.0f, 1},
        {"half game speed", 0.5f, false, 1.0f, 0},
        {"double playback speed", 1.0f, false, 2.0f, 2},
        {"playback speed 0 holds", 1.0f, false, 0.0f, 0},
    };
    animator->AddClip(Clip("anim", false));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Time::SetTimeScale(c.timeScale);
        animator->useUnscaledTime = c.unscaled;
        animator->speed = c.speed;
        animator->Play("anim");
        StepFrames(6);
        EXPECT_EQ(animator->CurrentFrame(), c.expectedAfterSixFrames);
    }
}

TEST_F(SpriteSheetAnimatorTest, CompleteHandlerCanChainTheNextClip) {
    animator->AddClip(Clip("enter", false));
    animator->AddClip(Clip("loop", true));
    animator->Completed.Add([this](const std::string& _name) {
        if (_name == "enter") animator->Play("loop");
    });
    animator->Play("enter");
    StepFrames(18);
    EXPECT_EQ(animator->CurrentClip(), "loop");
    EXPECT_EQ(animator->CurrentFrame(), 0);
    EXPECT_TRUE(animator->IsPlaying());
    StepFrames(6);
    EXPECT_EQ(animator->CurrentFrame(), 1);
}

TEST_F(SpriteSheetAnimatorTest, UnknownClipChangesNothing) {
    animator->AddClip(Clip("anim", true));
    animator->Play("anim");
    StepFrames(6);
    LogCapture log;
    EXPECT_FALSE(animator->Play("missing"));
    EXPECT_TRUE(log.Contains("missing"));
    EXPECT_EQ(animator->CurrentClip(), "anim");
    EXPECT_EQ(animator->CurrentFrame(), 1);
    animator->AddClip({"empty", {}, 10.0f, false});
    EXPECT_FALSE(animator->Play("empty"));
    EXPECT_EQ(animator->CurrentClip(), "anim");
}

TEST(SpriteClip, GridCutsASheetRowByRowFromTheTop) {
    const auto sheet = std::make_shared<Image>(8, 4);
    const std::vector<SpriteFrame> frames = SpriteClip::Grid(sheet, 4, 2, 5);
    ASSERT_EQ(frames.size(), 4u);  // only four cells fit
    const Rect expected[] = {{0, 0, 4, 2}, {4, 0, 4, 2}, {0, 2, 4, 2}, {4, 2, 4, 2}};
    for (std::size_t i = 0; i < frames.size(); ++i) {
        EXPECT_EQ(frames[i].source, expected[i]);
        EXPECT_EQ(frames[i].image, sheet);
    }
}

}  // namespace
