#include "engine/l10n/Localization.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/store/Paths.h"
#include "tests/support/TempDirectory.h"

namespace {

const char* const English = R"json({
  "language": { "code": "en", "name": "English" },
  "terms": { "Play": "Play", "Back": "Back", "Score": "Score: {SCORE}", "Best": "Best {BESTSCORE} ({SCORE})" }
})json";
const char* const Spanish = R"json({
  "language": { "code": "es", "name": "Español" },
  "terms": { "Play": "Jugar", "Score": "Puntos: {SCORE}", "OnlySpanish": "Sólo aquí" }
})json";
const char* const Arabic = R"json({
  "language": { "code": "ar", "name": "العربية", "rightToLeft": true },
  "terms": { "Play": "العب" }
})json";

// Three small tables: English, a partial Spanish and a right-to-left Arabic.
class Localization : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(texts.LoadTable(English, "en"));
        ASSERT_TRUE(texts.LoadTable(Spanish, "es"));
        ASSERT_TRUE(texts.LoadTable(Arabic, "ar"));
    }
    engine::Localization texts;
};

std::size_t CountOf(const std::string& _text, std::string_view _needle) {
    std::size_t count = 0;
    for (std::size_t at = _text.find(_needle); at != std::string::npos; at = _text.find(_needle, at + 1)) ++count;
    return count;
}

TEST_F(Localization, TermsComeFromTheCurrentLanguageThenEnglish) {
    const struct {
        const char* language;
        const char* term;
        const char* expected;
    } cases[] = {
        {"en", "Play", "Play"},
        {"es", "Play", "Jugar"},
        {"ar", "Play", "العب"},
        {"es", "Back", "Back"},               // not translated: English
        {"ar", "Score", "Score: 42"},         // English, parameters still filled
        {"es", "Score", "Puntos: 42"},
        {"en", "Best", "Best 99 (42)"},
        {"en", "OnlySpanish", "OnlySpanish"}, // English never borrows from other languages
        {"es", "OnlySpanish", "Sólo aquí"},
    };
    engine::LogCapture quiet;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + c.term);
        ASSERT_TRUE(texts.SetCurrentLanguage(c.language));
        EXPECT_EQ(texts.Translate(c.term, {{"SCORE", "42"}, {"BESTSCORE", "99"}}), c.expected);
    }
}

TEST_F(Localization, TermMissingEverywhereShowsItsKeyAndIsLoggedOncePerKey) {
    engine::LogCapture log;
    ASSERT_TRUE(texts.SetCurrentLanguage("es"));
    EXPECT_FALSE(texts.HasTerm("Missing/Header"));
    EXPECT_EQ(texts.Translate("Missing/Header", {{"SCORE", "1"}}), "Missing/Header");
    EXPECT_EQ(texts.Translate("Missing/Header"), "Missing/Header");
    ASSERT_TRUE(texts.SetCurrentLanguage("en"));
    EXPECT_EQ(texts.Translate("Missing/Header"), "Missing/Header");
    EXPECT_EQ(texts.Translate("Missing/Body"), "Missing/Body");
    EXPECT_EQ(CountOf(log.Text(), "\"Missing/Header\""), 1u) << log.Text();
    EXPECT_EQ(CountOf(log.Text(), "\"Missing/Body\""), 1u) << log.Text();
    EXPECT_TRUE(texts.HasTerm("Back"));
}

TEST_F(Localization, RightToLeftFollowsTheCurrentLanguage) {
    EXPECT_FALSE(texts.IsRightToLeft());
    ASSERT_TRUE(texts.SetCurrentLanguage("ar"));
    EXPECT_TRUE(texts.IsRightToLeft());
    ASSERT_TRUE(texts.SetCurrentLanguage("es"));
    EXPECT_FALSE(texts.IsRightToLeft());
    ASSERT_NE(texts.FindLanguage("ar"), nullptr);
    EXPECT_EQ(texts.FindLanguage("ar")->displayName, "العربية");
}

TEST_F(Localization, LanguageChangedFiresOnlyWhenTheLanguageChanges) {
    std::vector<std::pair<std::string, bool>> seen;  // code, and the direction a listener reads then
    engine::ScopedConnection listening(texts.LanguageChanged,
                                       [&](const std::string& _code) { seen.emplace_back(_code, texts.IsRightToLeft()); });
    engine::LogCapture log;
    EXPECT_TRUE(texts.SetCurrentLanguage("ar"));
    EXPECT_TRUE(texts.SetCurrentLanguage("ar"));
    EXPECT_FALSE(texts.SetCurrentLanguage("xx"));
    EXPECT_EQ(texts.CurrentLanguage(), "ar");
    EXPECT_TRUE(texts.SetCurrentLanguage("en"));
    const std::vector<std::pair<std::string, bool>> expected = {{"ar", true}, {"en", false}};
    EXPECT_EQ(seen, expected);
    EXPECT_TRUE(log.Contains("\"xx\""));
}

TEST_F(Localization, MalformedOrDuplicateTablesAreSkippedWithOneLineEach) {
    engine::Localization fresh;
    engine::LogCapture log;
    EXPECT_FALSE(fresh.LoadTable(R"({"language": {"code": "de"}, "terms": {}})", "de.json"));
    EXPECT_FALSE(fresh.LoadTable("{ not json", "broken.json"));
    EXPECT_TRUE(fresh.LoadTable(English, "en.json"));
    EXPECT_FALSE(fresh.LoadTable(R"({"language": {"code": "en", "name": "Again"}, "terms": {"Play": "Go"}})", "en-copy.json"));
    EXPECT_EQ(CountOf(log.Text(), "\n"), 3u) << log.Text();
    EXPECT_TRUE(log.Contains("de.json"));
    EXPECT_TRUE(log.Contains("broken.json"));
    EXPECT_TRUE(log.Contains("en-copy.json"));
    ASSERT_EQ(fresh.Languages().size(), 1u);
    EXPECT_EQ(fresh.Translate("Play"), "Play");
    EXPECT_FALSE(fresh.SetCurrentLanguage("de"));
}

TEST_F(Localization, LoadsEveryTableOfAFolderAndSkipsTheBadOnes) {
    testing_support::TempDirectory folder;
    folder.Write("en.json", English);
    folder.Write("es.json", Spanish);
    folder.Write("fr.json", R"({"language": {"code": "fr", "name": "Français"}, "terms": {"Play": 1}})");
    folder.Write("empty.json", "");
    folder.Write("notes.txt", "not a table");
    engine::Localization fresh;
    engine::LogCapture log;
    EXPECT_EQ(fresh.LoadDirectory(folder.Path()), 2);
    EXPECT_EQ(CountOf(log.Text(), "\n"), 2u) << log.Text();
    EXPECT_TRUE(log.Contains("fr.json"));
    EXPECT_TRUE(log.Contains("empty.json"));
    ASSERT_TRUE(fresh.SetCurrentLanguage("es"));
    EXPECT_EQ(fresh.Translate("Play"), "Jugar");

    EXPECT_EQ(fresh.LoadDirectory(folder / "missing"), 0);
    EXPECT_TRUE(log.Contains("missing"));
}

TEST_F(Localization, ShippedTablesLoadCleanly) {
    engine::Localization fresh;
    engine::LogCapture log;
    EXPECT_EQ(fresh.LoadDirectory(engine::Paths::ContentDirectory() / "text"), 5) << log.Text();
    EXPECT_TRUE(log.Text().empty()) << log.Text();
    EXPECT_EQ(fresh.Translate("GameTitle"), "Skerry");
    for (const char* term : {"Play", "Back", "Loading", "Tagline"}) EXPECT_TRUE(fresh.HasTerm(term)) << term;

    int rightToLeft = 0;
    for (const engine::Language& language : fresh.Languages()) {
        SCOPED_TRACE(language.code);
        rightToLeft += language.rightToLeft;
        ASSERT_TRUE(fresh.SetCurrentLanguage(language.code));
        EXPECT_EQ(fresh.Translate("GameTitle"), "Skerry");
        if (language.code != "en") {
            EXPECT_NE(fresh.Translate("Play"), "Play") << "untranslated";
        }
    }
    EXPECT_TRUE(fresh.FindLanguage("ar") && fresh.FindLanguage("ar")->rightToLeft);
    EXPECT_EQ(rightToLeft, 1);
}

// A term that only a translation has is a typo of an English key: the game never asks for it.
TEST_F(Localization, ShippedTranslationsOnlyHoldEnglishTerms) {
    const std::filesystem::path folder = engine::Paths::ContentDirectory() / "text";
    auto read = [&](const std::filesystem::path& _file) {
        std::ifstream in(_file, std::ios::binary);
        return engine::LanguageTable::Parse(std::string(std::istreambuf_iterator<char>(in), {}));
    };
    const auto english = read(folder / "en.json");
    ASSERT_TRUE(english.table) << english.error;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".json") continue;
        SCOPED_TRACE(entry.path().filename().string());
        const auto translation = read(entry.path());
        ASSERT_TRUE(translation.table) << translation.error;
        for (const auto& [term, text] : translation.table->terms) EXPECT_TRUE(english.table->terms.contains(term)) << term;
    }
}

// Every text the player sees is translated: no language falls back to English for any term.
TEST_F(Localization, ShippedTranslationsHoldEveryEnglishTerm) {
    const std::filesystem::path folder = engine::Paths::ContentDirectory() / "text";
    auto read = [&](const std::filesystem::path& _file) {
        std::ifstream in(_file, std::ios::binary);
        return engine::LanguageTable::Parse(std::string(std::istreambuf_iterator<char>(in), {}));
    };
    const auto english = read(folder / "en.json");
    ASSERT_TRUE(english.table) << english.error;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".json") continue;
        SCOPED_TRACE(entry.path().filename().string());
        const auto translation = read(entry.path());
        ASSERT_TRUE(translation.table) << translation.error;
        for (const auto& [term, text] : english.table->terms) EXPECT_TRUE(translation.table->terms.contains(term)) << term;
    }
}

TEST_F(Localization, InstallReplacesTheCurrentServiceAndHandsBackThePrevious) {
    engine::Localization* const builtIn = &engine::Localization::Current();
    EXPECT_EQ(engine::Localization::Install(&texts), nullptr);
    EXPECT_EQ(&engine::Localization::Current(), &texts);
    EXPECT_EQ(engine::Localization::Install(nullptr), &texts);
    EXPECT_EQ(&engine::Localization::Current(), builtIn);
}

}  // namespace
