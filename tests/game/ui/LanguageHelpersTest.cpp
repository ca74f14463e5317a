#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/l10n/Localization.h"
#include "engine/ui/UIText.h"
#include "game/ui/AlignText.h"
#include "game/ui/BCheckIfMuted.h"
#include "game/ui/Invert.h"
#include "game/ui/Language.h"
#include "game/ui/R2LConditional.h"
#include "game/util/BAudioManager.h"
#include "game/util/BAudioType.h"
#include "tests/game/ui/OverlayScene.h"

namespace {

// Two languages, one of each direction, as the current localisation.
class LanguageHelpers : public testing_support::OverlayScene {
protected:
    void SetUp() override {
        OverlayScene::SetUp();
        texts.LoadTable(R"({"language": {"code": "en", "name": "English"}, "terms": {"Hi": "Hello"}})", "en");
        texts.LoadTable(R"({"language": {"code": "ar", "name": "Arabic", "rightToLeft": true}, "terms": {"Hi": "مرحبا"}})", "ar");
        previous = engine::Localization::Install(&texts);
    }
    void TearDown() override {
        OverlayScene::TearDown();
        engine::Localization::Install(previous);
        game::Language::ClearPending();
    }
    engine::UIText* Label(engine::HorizontalAlign _align) {
        auto* label = Add<engine::UIText>(MakeCanvas("Canvas"), "Label", {}, {400, 80});
        label->horizontalAlign = _align;
        return label;
    }
    game::Language* Button(const char* _code, bool _preselect) {
        engine::GameObject* object = world->CreateObject(std::string(_code) + " Button");
        engine::GameObject* selected = world->CreateObject("Selected", &object->transform());
        engine::GameObject* unselected = world->CreateObject("Unselected", &object->transform());
        object->SetActive(false);
        auto* button = object->AddComponent<game::Language>();
        button->LanguageCode = _code;
        button->Selected = selected;
        button->Unselected = unselected;
        button->Preselect = _preselect;
        object->SetActive(true);
        return button;
    }
    static bool ShowsSelected(const game::Language& _button) { return _button.Selected->ActiveSelf() && !_button.Unselected->ActiveSelf(); }

    engine::Localization texts;
    engine::Localization* previous = nullptr;
};

TEST_F(LanguageHelpers, AlignTextFollowsTheReadingDirectionAtOnceAndLeavesCentredLabelsAlone) {
    using engine::HorizontalAlign;
    engine::UIText* left = Label(HorizontalAlign::Left);
    engine::UIText* right = Label(HorizontalAlign::Right);
    engine::UIText* centred = Label(HorizontalAlign::Center);
    for (engine::UIText* label : {left, right, centred}) label->gameObject().AddComponent<game::AlignText>();
    EXPECT_EQ(right->horizontalAlign, HorizontalAlign::Left) << "on creation";
    ASSERT_TRUE(texts.SetCurrentLanguage("ar"));
    EXPECT_EQ(left->horizontalAlign, HorizontalAlign::Right);
    EXPECT_EQ(right->horizontalAlign, HorizontalAlign::Right);
    EXPECT_EQ(centred->horizontalAlign, HorizontalAlign::Center);
    ASSERT_TRUE(texts.SetCurrentLanguage("en"));
    EXPECT_EQ(left->horizontalAlign, HorizontalAlign::Left);
    // A destroyed label no longer listens.
    world->Destroy(&left->gameObject());
    StepFrames(1);
    EXPECT_TRUE(texts.SetCurrentLanguage("ar"));
}

TEST_F(LanguageHelpers, R2LConditionalAndInvertShowTheirObjectOnlyWhenTheyShould) {
    for (const bool rightToLeft : {false, true}) {
        SCOPED_TRACE(rightToLeft ? "Arabic" : "English");
        ASSERT_TRUE(texts.SetCurrentLanguage(rightToLeft ? "ar" : "en"));
        for (const bool enableFor : {false, true}) {
            engine::GameObject* object = world->CreateObject("Arrow");
            object->SetActive(false);
            object->AddComponent<game::R2LConditional>()->R2LEnable = enableFor;
            object->SetActive(true);
            EXPECT_EQ(object->ActiveSelf(), enableFor == rightToLeft);
        }
    }
    auto* invert = world->CreateObject("Hint")->AddComponent<game::Invert>();
    invert->SetInactive(true);
    EXPECT_FALSE(invert->gameObject().ActiveSelf());
    invert->SetInactive(false);
    EXPECT_TRUE(invert->gameObject().ActiveSelf());
}

TEST_F(LanguageHelpers, LanguageButtonsShareOnePendingChoiceAndResetToTheCurrentLanguage) {
    game::Language* english = Button("en", true);
    game::Language* arabic = Button("ar", true);
    EXPECT_EQ(game::Language::Pending(), english) << "the current language's button starts chosen";
    EXPECT_TRUE(ShowsSelected(*english));
    EXPECT_FALSE(ShowsSelected(*arabic));
    arabic->SetLanguage();
    EXPECT_TRUE(ShowsSelected(*arabic));
    EXPECT_FALSE(ShowsSelected(*english));
    // A cancelled choice: every button goes back to the current language.
    arabic->ResetButton();
    english->ResetButton();
    EXPECT_EQ(game::Language::Pending(), english);
    EXPECT_TRUE(ShowsSelected(*english));
    EXPECT_FALSE(ShowsSelected(*arabic));

    arabic->SetLanguage();
    EXPECT_TRUE(game::Language::CommitLanguage());
    EXPECT_EQ(texts.CurrentLanguage(), "ar");
    EXPECT_TRUE(texts.IsRightToLeft());
}

TEST_F(LanguageHelpers, CheckIfMutedMutesASceneSourceOfAMutedKindBeforeItsFirstFrame) {
    for (const bool musicMuted : {false, true}) {
        SCOPED_TRACE(musicMuted);
        game::BAudioManager::MusicMuted = musicMuted;
        engine::GameObject* object = world->CreateObject("Waves");
        object->SetActive(false);
        object->AddComponent<engine::AudioSource>();
        object->AddComponent<game::BAudioType>()->Type = game::AudioType::Music;
        object->AddComponent<game::BCheckIfMuted>();
        object->SetActive(true);
        StepFrames(1);
        EXPECT_EQ(object->GetComponent<engine::AudioSource>()->mute, musicMuted);
    }
    game::BAudioManager::MusicMuted = false;
}

}  // namespace
