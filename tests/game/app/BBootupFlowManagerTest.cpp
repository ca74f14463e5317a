#include "game/app/BBootupFlowManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/WebBrowser.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/app/BQVMoviePlayerCallback.h"
#include "game/app/GameNotifications.h"
#include "game/app/QVPopupAgreementManager.h"
#include "game/core/SaveLoadManager.h"
#include "game/ui/BScreenFade.h"
#include "tests/support/HeadlessGame.h"

namespace {

using State = game::BBootupFlowManager::BootupFlowState;

class BBootupFlowManagerTest : public ::testing::Test, public testing_support::HeadlessGame {
protected:
    void Boot() {
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Boot"));
        StepFrame();
    }
    game::BBootupFlowManager* Flow() const { return world->FindObjectOfType<game::BBootupFlowManager>(); }
    game::BQVMoviePlayerCallback* Movie() const { return world->FindObjectOfType<game::BQVMoviePlayerCallback>(); }
    bool OnTitle() const { return engine::SceneManager::ActiveSceneName() == "Title"; }

    // Steps until _done holds or _seconds have passed; remembers every boot state passed through.
    bool StepUntil(const std::function<bool()>& _done, double _seconds) {
        for (int frame = 0; frame < static_cast<int>(_seconds * 60.0); ++frame) {
            if (_done()) return true;
            StepFrame();
            if (const game::BBootupFlowManager* flow = Flow(); flow && (seen.empty() || seen.back() != flow->bfState))
                seen.push_back(flow->bfState);
        }
        return _done();
    }
    bool ReachState(State _state, double _seconds) {
        return StepUntil([&] { return Flow() && Flow()->bfState == _state && !Skipping(); }, _seconds);
    }
    // True while a skip's fade runs; a step that has begun shows its screen.
    bool Skipping() const {
        const game::BBootupFlowManager* flow = Flow();
        if (!flow) return false;
        const engine::GameObject* screen = flow->bfState == State::ZOSplash    ? flow->ZOSplash.Get()
                                           : flow->bfState == State::ULKSplash ? flow->ULKSplash.Get()
                                           : flow->bfState == State::Agreement ? flow->Agreement.Get()
                                                                                : nullptr;
        return screen && !screen->ActiveSelf();
    }
    game::SaveLoadManager Stored() const {
        auto record = game::SaveLoadManager::ReadStored(store);
        EXPECT_TRUE(record) << record.Error().message;
        return record ? record.Value() : game::SaveLoadManager();
    }
    void Tap(const engine::Button& _button) {
        const engine::Vec2 at = _button.gameObject().GetComponent<engine::RectTransform>()->GetScreenRect().Center();
        engine::Input::PushPointer({engine::PointerEvent::Type::Down, 0, 0, at});
        StepFrame();
        engine::Input::PushPointer({engine::PointerEvent::Type::Up, 0, 0, at});
        StepFrame();
    }

    std::vector<State> seen;
    engine::RecordingWebBrowser* browser = [] {
        auto recording = std::make_unique<engine::RecordingWebBrowser>();
        engine::RecordingWebBrowser* kept = recording.get();
        engine::WebBrowser::Install(std::move(recording));
        return kept;
    }();
    ~BBootupFlowManagerTest() override { engine::WebBrowser::Install(nullptr); }
};

TEST_F(BBootupFlowManagerTest, AFirstStartWritesANewGamesSaveThenShowsMovieSplashesAndAgreement) {
    Boot();
    EXPECT_FALSE(Stored().hasSeenAgreement);
    ASSERT_TRUE(StepUntil([&] { return Movie()->IsShowing(); }, 2.0)) << "the intro movie plays";
    ASSERT_TRUE(ReachState(State::Agreement, 20.0));
    EXPECT_EQ(seen, (std::vector<State>{State::QVVideo, State::ZOSplash, State::ULKSplash, State::Agreement}));
    EXPECT_FALSE(Flow()->ZOSplash->ActiveSelf());
    EXPECT_FALSE(Flow()->ULKSplash->ActiveSelf());

    // The player accepts on the screen itself: remembered and saved, and the title follows.
    const game::QVPopupAgreementManager* agreement = game::QVPopupAgreementManager::Instance();
    ASSERT_TRUE(agreement && agreement->acceptButton);
    Step(1.0);  // the screen fades in
    // A section's link opens the agreement page there (the packaged one: the test runs offline).
    const engine::GameObject* link = world->Find("Boot/AgreementTerms Link");
    ASSERT_TRUE(link);
    Tap(*link->GetComponent<engine::Button>());
    ASSERT_EQ(browser->Opened().size(), 1u);
    EXPECT_NE(browser->Opened()[0].find("english.html#textBox_tou_a"), std::string::npos) << browser->Opened()[0];
    EXPECT_FALSE(game::BBootupFlowManager::hasSeenAgreement) << "reading is not accepting";
    Tap(*agreement->acceptButton);
    EXPECT_TRUE(game::BBootupFlowManager::hasSeenAgreement);
    EXPECT_TRUE(Stored().hasSeenAgreement);
    EXPECT_TRUE(StepUntil([&] { return OnTitle(); }, 2.0));
}

TEST_F(BBootupFlowManagerTest, ASecondLaunchGoesFromTheSecondSplashStraightToTheTitle) {
    game::BBootupFlowManager::hasSeenAgreement = true;
    game::SaveLoadManager::Save();
    game::GameStatics::ResetAll();
    Boot();
    EXPECT_TRUE(game::BBootupFlowManager::hasSeenAgreement) << "the boot loads the save";
    ASSERT_TRUE(StepUntil([&] { return OnTitle(); }, 20.0));
    EXPECT_EQ(seen, (std::vector<State>{State::QVVideo, State::ZOSplash, State::ULKSplash}));
}

TEST_F(BBootupFlowManagerTest, SkippingDuringTheMovieGoesToTheFirstSplashAfterAQuarterSecondFade) {
    Boot();
    ASSERT_TRUE(StepUntil([&] { return Movie()->IsShowing(); }, 2.0));
    Step(1.0);
    Flow()->SkipToNext();
    Flow()->SkipToNext();  // a second tap in the same moment changes nothing
    EXPECT_FALSE(Movie()->IsShowing());
    Step(0.2);
    EXPECT_EQ(Flow()->bfState, State::QVVideo);
    Step(0.1);
    EXPECT_EQ(Flow()->bfState, State::ZOSplash);
    EXPECT_TRUE(Flow()->ZOSplash->ActiveSelf());
    // The stopped movie does not start the splash again later.
    ASSERT_TRUE(ReachState(State::Agreement, 10.0));
    EXPECT_EQ(seen, (std::vector<State>{State::QVVideo, State::ZOSplash, State::ULKSplash, State::Agreement}));
}

TEST_F(BBootupFlowManagerTest, SkippingEveryStepAndTheAgreementSavesWithoutSettingItSeen) {
    Boot();
    game::GameNotifications::AllowNotifications = false;
    for (const State state : {State::QVVideo, State::ZOSplash, State::ULKSplash}) {
        SCOPED_TRACE(static_cast<int>(state));
        ASSERT_TRUE(ReachState(state, 5.0));
        Flow()->SkipToNext();
    }
    ASSERT_TRUE(ReachState(State::Agreement, 2.0));
    Flow()->SkipToNext();
    EXPECT_FALSE(Stored().allowNotifications) << "skipping saved";
    EXPECT_FALSE(Stored().hasSeenAgreement);
    EXPECT_FALSE(game::BBootupFlowManager::hasSeenAgreement);
    EXPECT_TRUE(StepUntil([&] { return OnTitle(); }, 2.0));
}

TEST_F(BBootupFlowManagerTest, AKeyDuringTheMovieSkipsItLikeTheSkipButton) {
    Boot();
    ASSERT_TRUE(StepUntil([&] { return Movie()->IsShowing(); }, 2.0));
    engine::Input::PushKey(engine::Key::Space, true);
    StepFrame();
    engine::Input::PushKey(engine::Key::Space, false);
    EXPECT_FALSE(Movie()->IsShowing());
    EXPECT_TRUE(ReachState(State::ZOSplash, 0.5));
}

TEST_F(BBootupFlowManagerTest, ResetDefaultsPutsANewGamesSaveInPlaceOnTheNextFrame) {
    game::BBootupFlowManager::hasSeenAgreement = true;
    game::SaveLoadManager::Save();
    Boot();
    ASSERT_TRUE(game::BBootupFlowManager::hasSeenAgreement);
    Flow()->ResetDefaults = true;
    StepFrame();
    EXPECT_FALSE(game::BBootupFlowManager::hasSeenAgreement);
    EXPECT_FALSE(Stored().hasSeenAgreement);
}

}  // namespace
