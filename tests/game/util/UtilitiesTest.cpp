#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Random.h"
#include "engine/render/Renderer.h"
#include "game/util/Utilities.h"
#include "tests/support/WorldFixture.h"

using game::Utilities;

namespace {

enum class Fruit { Apple, Banana, Cherry };

}  // namespace

template <>
struct game::EnumValues<Fruit> {
    static constexpr std::array values{Fruit::Apple, Fruit::Banana, Fruit::Cherry};
};

namespace {

TEST(Utilities, FormatTextForCountPadsAndNeverCuts) {
    const struct {
        std::uint32_t count;
        int length;
        bool addX;
        const char* expected;
    } cases[] = {{7, 3, true, "x007"}, {7, 3, false, "007"}, {12345, 3, false, "12345"}, {0, 0, true, "x0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(Utilities::FormatTextForCount(c.count, c.length, c.addX), c.expected);
    }
}

TEST(Utilities, WeightedChoiceFollowsTheWeights) {
    engine::Random::Seed(11);
    const std::vector<std::pair<char, float>> weights{{'A', 1.0f}, {'B', 2.5f}, {'C', 1.0f}};
    std::map<char, int> hits;
    constexpr int Draws = 20000;
    for (int i = 0; i < Draws; ++i) ++hits[Utilities::GetWeightedRandomItem(weights)];
    EXPECT_NEAR(hits['B'] / double(Draws), 2.5 / 4.5, 0.015);
    EXPECT_NEAR(hits['A'] / double(Draws), 1.0 / 4.5, 0.015);
}

TEST(Utilities, WeightedChoiceOfNothingIsTheDefaultAndZeroWeightsAreSkipped) {
    EXPECT_EQ(Utilities::GetWeightedRandomItem(std::vector<std::pair<Fruit, float>>{}), Fruit::Apple);
    engine::Random::Seed(3);
    const std::vector<std::pair<Fruit, float>> weights{{Fruit::Apple, 0.0f}, {Fruit::Cherry, 1.0f}};
    for (int i = 0; i < 200; ++i) EXPECT_EQ(Utilities::GetWeightedRandomItem(weights), Fruit::Cherry);
}

TEST(Utilities, EnumerationHelpersWalkDeclarationOrder) {
    EXPECT_EQ(Utilities::GetValues<Fruit>().size(), 3u);
    EXPECT_EQ(Utilities::GetIndex(Fruit::Cherry), 2);
    EXPECT_EQ(Utilities::GetEnum<Fruit>(1), Fruit::Banana);
    EXPECT_THROW(Utilities::GetEnum<Fruit>(3), engine::OutOfRangeError);
}

TEST(Utilities, AntiCacheSuffixHasTwoSevenDigitNumbers) {
    const std::string url = Utilities::URLAntiCacheRandomizer("https://example.invalid/a.json");
    const std::string prefix = "https://example.invalid/a.json?p=";
    ASSERT_EQ(url.rfind(prefix, 0), 0u);
    const std::string digits = url.substr(prefix.size());
    ASSERT_EQ(digits.size(), 14u);
    for (const std::string& half : {digits.substr(0, 7), digits.substr(7)}) {
        const int value = std::stoi(half);
        EXPECT_GE(value, 1000000);
        EXPECT_LT(value, 8000000);
    }
}

class Dot : public engine::Renderer {
public:
    void Draw(engine::DrawList&, const engine::Camera2D&) const override {}
};

class AdvertRendering : public testing_support::WorldFixture {};

TEST_F(AdvertRendering, HidesEverythingThenRestoresOnlyWhatItHid) {
    Dot* early = world->CreateObject("early")->AddComponent<Dot>();
    Dot* doomed = world->CreateObject("doomed")->AddComponent<Dot>();
    Utilities::DisableRenderingForAds();
    EXPECT_TRUE(Utilities::WatchingAd);
    EXPECT_FALSE(early->visible);
    Dot* late = world->CreateObject("late")->AddComponent<Dot>();
    late->visible = false;
    engine::Destroy(&doomed->gameObject());
    StepFrames(1);
    Utilities::EnableRenderingForAds();
    EXPECT_FALSE(Utilities::WatchingAd);
    EXPECT_TRUE(early->visible);
    EXPECT_FALSE(late->visible) << "objects created while the advert played are not touched";
}

TEST_F(AdvertRendering, EnableWithoutDisableOnlyClearsTheFlag) {
    Dot* hidden = world->CreateObject("hidden")->AddComponent<Dot>();
    hidden->visible = false;
    Utilities::WatchingAd = true;
    Utilities::EnableRenderingForAds();
    EXPECT_FALSE(Utilities::WatchingAd);
    EXPECT_FALSE(hidden->visible);
}

}  // namespace

#include "engine/anim/ClipBuilder.h"
#include "engine/anim/SkeletalAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/routine/Routine.h"

namespace {

class ClipQueries : public testing_support::WorldFixture {};

TEST_F(ClipQueries, AnswerFromTheRigsClips) {
    auto data = std::make_shared<engine::SkeletonData>();
    data->Bone("Arm").Clip(engine::ClipBuilder("Attack1", 0.6f)
                               .Rotate("Arm", {{0.0f, 0.0f}, {0.6f, 90.0f}})
                               .Event("Contact", 0.4f)
                               .Event("VFXTrigger", 0.1f)
                               .Event("Contact", 0.2f)
                               .Build());
    engine::GameObject* rig = world->CreateObject("rig");
    auto* animation = rig->AddComponent<engine::SkeletalAnimation>();
    animation->SetSkeletonData(data);
    EXPECT_TRUE(Utilities::HasClip(*animation, "Attack1"));
    EXPECT_FALSE(Utilities::HasClip(*animation, "Attack9"));
    EXPECT_FLOAT_EQ(Utilities::GetTimeForClip(*animation, "Attack1"), 0.6f);
    const engine::ClipData& clip = *data->FindClip("Attack1");
    const auto contacts = Utilities::FindEventsWithName(clip, "Contact");
    ASSERT_EQ(contacts.size(), 2u);
    EXPECT_FLOAT_EQ(contacts[0].time, 0.2f);
    EXPECT_FLOAT_EQ(Utilities::FindEventWithName(clip, "Contact")->time, 0.2f);
    EXPECT_FALSE(Utilities::FindEventWithName(clip, "Missing").has_value());
}

engine::Routine Forever() {
    for (;;) co_await engine::NextFrame{};
}

TEST_F(ClipQueries, SafeStopCoroutineStopsAndEmptiesTheHandle) {
    class Owner : public engine::Component {};
    Owner* owner = world->CreateObject("owner")->AddComponent<Owner>();
    engine::RoutineHandle handle = owner->StartRoutine(Forever());
    Utilities::SafeStopCoroutine(*owner, handle);
    EXPECT_FALSE(handle);
    EXPECT_EQ(world->Routines().RunningCount(), 0u);
    Utilities::SafeStopCoroutine(*owner, handle);  // an empty handle is fine
}

}  // namespace
