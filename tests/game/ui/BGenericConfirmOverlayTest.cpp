#include "game/ui/BGenericConfirmOverlay.h"

#include <gtest/gtest.h>

#include "engine/time/Time.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "game/ui/LocalizedText.h"
#include "tests/game/ui/OverlayScene.h"

namespace {

using Dialog = game::BGenericConfirmOverlay;

// An overlay that, like the pause overlay, only reacts to the back key while it is the only one.
class LoneOverlay : public game::BBaseOverlay {
public:
    int reactions = 0;
    void onEscape() override {
        if (GetWorld().FindObjectsOfType<game::BBaseOverlay>().size() > 1) setCanCallEscapeTrue();
        else ++reactions;
    }
};

class BGenericConfirmOverlay : public testing_support::OverlayScene {
protected:
    Dialog* OpenDialog(std::string _confirmText = "") {
        Dialog::SpawnConfirm("QuitHeader", "QuitBody", std::move(_confirmText), [this] { ++confirmed; },
                             [this] { ++cancelled; });
        StepFrames(1);
        return world->FindObjectOfType<Dialog>();
    }
    static std::string LabelOf(const engine::Component& _button) {
        return _button.gameObject().GetComponentInChildren<engine::UIText>()->text;
    }

    int confirmed = 0;
    int cancelled = 0;
};

TEST_F(BGenericConfirmOverlay, OpensOnALaterFrameWithItsTexts) {
    Dialog::SpawnConfirm("QuitHeader", "QuitBody", "QuitConfirm", {}, {});
    EXPECT_EQ(world->FindObjectOfType<Dialog>(true), nullptr) << "the template loads on a later frame";
    StepFrames(1);
    Dialog* dialog = world->FindObjectOfType<Dialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->header->gameObject().GetComponent<engine::UIText>()->text, "QuitHeader");
    EXPECT_EQ(dialog->body->gameObject().GetComponent<engine::UIText>()->text, "QuitBody");
    EXPECT_EQ(LabelOf(*dialog->confirm), "QuitConfirm");
    EXPECT_TRUE(dialog->canCallEscape);

    // It grows in on real time, so it opens while the game is paused.
    engine::Time::SetTimeScale(0.0f);
    EXPECT_LT(dialog->container->transform().localScale.x, 0.01f);
    StepSeconds(0.32);
    EXPECT_FLOAT_EQ(dialog->container->transform().localScale.x, 1.0f);
    EXPECT_FLOAT_EQ(dialog->bg->color.a, dialog->bgColor.a);
    EXPECT_GT(dialog->bgColor.a, 0.0f);
}

TEST_F(BGenericConfirmOverlay, AnEmptyConfirmTextKeepsTheButtonsOwnLabel) {
    Dialog* dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(LabelOf(*dialog->confirm), "Confirm");
}

TEST_F(BGenericConfirmOverlay, FirstAnswerCountsAndClosesTheDialogAfterItsHideAnimation) {
    enum class Answer { TapConfirm, TapCancel, BackKey };
    const struct {
        Answer answer;
        int confirmed, cancelled;
    } cases[] = {{Answer::TapConfirm, 1, 0}, {Answer::TapCancel, 0, 1}, {Answer::BackKey, 0, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        confirmed = cancelled = 0;
        Dialog* opened = OpenDialog();
        ASSERT_NE(opened, nullptr);
        const engine::Ref<Dialog> dialog(opened);
        StepSeconds(0.3);  // fully shown
        const engine::Vec2 confirmAt = CentreOf(*dialog->confirm), cancelAt = CentreOf(*dialog->cancel);
        switch (c.answer) {
            case Answer::TapConfirm: Tap(confirmAt); break;
            case Answer::TapCancel: Tap(cancelAt); break;
            case Answer::BackKey: PressBack(); break;
        }
        EXPECT_EQ(confirmed, c.confirmed);
        EXPECT_EQ(cancelled, c.cancelled);

        // Further taps and presses while it closes do nothing.
        Tap(confirmAt);
        Tap(cancelAt);
        PressBack();
        EXPECT_EQ(confirmed, c.confirmed);
        EXPECT_EQ(cancelled, c.cancelled);

        // The hide animation takes 0.45 s, not 0.3 s; the dialog goes when it ends.
        StepSeconds(0.3);
        EXPECT_TRUE(dialog) << "still closing";
        StepSeconds(0.12);
        EXPECT_FALSE(dialog);
    }
}

TEST_F(BGenericConfirmOverlay, AnswersWithoutCallbacksStillClose) {
    Dialog::SpawnConfirm("H", "B", "", {}, {});
    StepFrames(1);
    const engine::Ref<Dialog> dialog(world->FindObjectOfType<Dialog>());
    ASSERT_TRUE(dialog);
    StepSeconds(0.3);
    TapOn(*dialog->confirm);
    StepSeconds(0.5);
    EXPECT_FALSE(dialog);
}

TEST_F(BGenericConfirmOverlay, BackKeyCancelsTheDialogOnlyWhileTheOverlayBelowReArms) {
    auto* below = world->CreateObject("Pause")->AddComponent<LoneOverlay>();
    const engine::Ref<Dialog> dialog(OpenDialog());
    ASSERT_TRUE(dialog);

    PressBack();
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(below->reactions, 0);
    EXPECT_TRUE(below->canCallEscape) << "the overlay below re-armed itself";
    EXPECT_FALSE(dialog->canCallEscape);

    StepSeconds(0.5);
    ASSERT_FALSE(dialog);
    PressBack();
    EXPECT_EQ(below->reactions, 1) << "alone now, it reacts";
    PressBack();
    EXPECT_EQ(below->reactions, 1) << "an overlay that reacted waits to be enabled again";
    below->gameObject().SetActive(false);
    below->gameObject().SetActive(true);
    PressBack();
    EXPECT_EQ(below->reactions, 2);
    EXPECT_EQ(cancelled, 1);
}

}  // namespace
