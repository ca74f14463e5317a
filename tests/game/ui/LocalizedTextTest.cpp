#include "game/ui/LocalizedText.h"

#include <gtest/gtest.h>

#include "engine/l10n/Localization.h"
#include "engine/ui/UIText.h"
#include "tests/support/WorldFixture.h"

namespace {

class LocalizedText : public testing_support::WorldFixture {};

TEST_F(LocalizedText, ShowsItsTermAndFollowsTheLanguage) {
    engine::Localization texts;
    ASSERT_TRUE(texts.LoadTable(R"({"language": {"code": "en", "name": "English"},
                                    "terms": {"Best": "Best: {SCORE}", "Only": "English only"}})", "en"));
    ASSERT_TRUE(texts.LoadTable(R"({"language": {"code": "fr", "name": "Français"},
                                    "terms": {"Best": "Record : {SCORE}"}})", "fr"));
    engine::Localization* previous = engine::Localization::Install(&texts);

    engine::GameObject* object = world->CreateObject("Label");
    auto* label = object->AddComponent<engine::UIText>();
    label->text = "authored";
    auto* localized = object->AddComponent<game::LocalizedText>();
    EXPECT_EQ(label->text, "authored") << "no term yet: the authored text stays";
    localized->SetTerm("Best", {{"SCORE", "1200"}});
    EXPECT_EQ(label->text, "Best: 1200");

    texts.SetCurrentLanguage("fr");
    EXPECT_EQ(label->text, "Record : 1200");
    localized->SetTerm("Only");
    EXPECT_EQ(label->text, "English only") << "a term missing in French comes in English";

    world.reset();
    engine::Localization::Install(previous);
}

}  // namespace
