#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/services/Network.h"
#include "engine/time/Time.h"
#include "game/util/BCoroutine.h"
#include "game/util/BInternetConnection.h"
#include "tests/support/WorldFixture.h"

using namespace engine;
using game::BCoroutine;

namespace {

// A probe the test answers by hand, on whichever frame it likes.
class ScriptedPing : public Ping {
public:
    bool IsDone() const override { return done; }
    int Time() const override { return time; }
    bool done = false;
    int time = -1;
};

class ScriptedNetwork : public NetworkService {
public:
    NetworkReachability Reachability() const override { return reach; }
    std::shared_ptr<Ping> StartPing(const std::string&) override {
        ++started;
        last = std::make_shared<ScriptedPing>();
        return last;
    }
    NetworkReachability reach = NetworkReachability::ViaLocalAreaNetwork;
    std::shared_ptr<ScriptedPing> last;
    int started = 0;
};

class DeferredActions : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        auto owned = std::make_unique<ScriptedNetwork>();
        network = owned.get();
        Network::Install(std::move(owned));
    }
    void TearDown() override { Network::Install(std::make_unique<FixedNetwork>(false)); }

    ScriptedNetwork* network = nullptr;
};

TEST_F(DeferredActions, ZeroAndNegativeDelaysRunOnTheNextFrameNeverSynchronously) {
    for (float delay : {0.0f, -1.0f}) {
        SCOPED_TRACE(delay);
        int runs = 0;
        BCoroutine::WaitAndPerform([&] { ++runs; }, delay);
        BCoroutine::WaitAndPerformRealtime([&] { ++runs; }, delay);
        EXPECT_EQ(runs, 0);
        StepFrames(1);
        EXPECT_EQ(runs, 2);
    }
}

TEST_F(DeferredActions, ScaledDelayWaitsOutAPauseWhileRealtimeDelayDoesNot) {
    bool scaled = false, real = false;
    BCoroutine::WaitAndPerform([&] { scaled = true; }, 0.5f);
    BCoroutine::WaitAndPerformRealtime([&] { real = true; }, 0.5f);
    Time::SetTimeScale(0.0f);
    StepSeconds(2.0);
    EXPECT_FALSE(scaled);
    EXPECT_TRUE(real);
    Time::SetTimeScale(1.0f);
    StepSeconds(0.5);
    EXPECT_TRUE(scaled);
}

TEST_F(DeferredActions, ActionsOutliveTheSceneThatAskedForThem) {
    bool ran = false;
    BCoroutine::WaitAndPerform([&] { ran = true; }, 0.2f);
    world->DestroyNonPersistentNow();
    StepSeconds(0.3);
    EXPECT_TRUE(ran);
}

TEST_F(DeferredActions, InstanceComesBackAfterItWasDestroyed) {
    BCoroutine* first = BCoroutine::Instance();
    Destroy(&first->gameObject());
    StepFrames(1);
    BCoroutine* second = BCoroutine::Instance();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->gameObject().tag, "GameManager");
}

TEST_F(DeferredActions, InternetCheckWithoutAnyLinkAnswersFalseAtOnce) {
    network->reach = NetworkReachability::NotReachable;
    std::vector<bool> answers;
    BCoroutine::PerformInternetCheck([&] { answers.push_back(true); }, [&] { answers.push_back(false); });
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(network->started, 0);
}

TEST_F(DeferredActions, OverlappingInternetChecksShareOneProbeAndEachReportsOnce) {
    std::vector<bool> answers;
    for (int i = 0; i < 3; ++i)
        BCoroutine::PerformInternetCheck([&] { answers.push_back(true); }, [&] { answers.push_back(false); });
    StepFrames(5);
    EXPECT_TRUE(answers.empty()) << "the probe has not answered yet";
    EXPECT_EQ(network->started, 1);
    network->last->time = 42;
    network->last->done = true;
    StepFrames(3);
    EXPECT_EQ(answers, (std::vector<bool>{true, true, true}));
}

TEST_F(DeferredActions, InternetCheckGivesUpAfterOneSecondOfRealTimeAlsoWhilePaused) {
    std::vector<bool> answers;
    Time::SetTimeScale(0.0f);
    BCoroutine::PerformInternetCheck([&] { answers.push_back(true); }, [&] { answers.push_back(false); });
    StepSeconds(0.9);
    EXPECT_TRUE(answers.empty());
    StepSeconds(0.2);
    EXPECT_EQ(answers, std::vector<bool>{false});
    // A later check starts a fresh probe rather than waiting on the stale one.
    BCoroutine::PerformInternetCheck([&] { answers.push_back(true); }, [&] { answers.push_back(false); });
    EXPECT_EQ(network->started, 2);
    Time::SetTimeScale(1.0f);
}

TEST_F(DeferredActions, FailedProbeReportsNotConnected) {
    std::vector<bool> answers;
    BCoroutine::PerformInternetCheck([&] { answers.push_back(true); }, [&] { answers.push_back(false); });
    network->last->time = -1;
    network->last->done = true;
    StepFrames(2);
    EXPECT_EQ(answers, std::vector<bool>{false});
}

}  // namespace
