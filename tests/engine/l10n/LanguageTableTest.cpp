#include "engine/l10n/LanguageTable.h"

#include <gtest/gtest.h>

using engine::LanguageTable;

namespace {

TEST(LanguageTable, ReadsLanguageAndTerms) {
    const auto parsed = LanguageTable::Parse(R"({
        "language": { "code": "ar", "name": "العربية", "rightToLeft": true },
        "terms": { "Play": "العب", "Score": "{SCORE} نقطة" }
    })");
    ASSERT_TRUE(parsed.table) << parsed.error;
    EXPECT_EQ(parsed.table->language.code, "ar");
    EXPECT_EQ(parsed.table->language.displayName, "العربية");
    EXPECT_TRUE(parsed.table->language.rightToLeft);
    EXPECT_EQ(parsed.table->terms.size(), 2u);
    EXPECT_EQ(parsed.table->terms.at("Score"), "{SCORE} نقطة");

    const auto leftToRight = LanguageTable::Parse(R"({"language": {"code": "de", "name": "Deutsch"}, "terms": {}})");
    ASSERT_TRUE(leftToRight.table) << leftToRight.error;
    EXPECT_FALSE(leftToRight.table->language.rightToLeft);
}

TEST(LanguageTable, MalformedTextIsRefusedWithAReason) {
    const struct {
        const char* text;
        const char* reason;
    } cases[] = {
        {"", "not valid JSON"},
        {R"({"language": {"code": "en", "name": "English"}, "terms": {"Play": "Play",}})", "not valid JSON"},
        {"{\"language\": {\"code\": \"en\", \"name\": \"\xff\xfe\"}, \"terms\": {}}", "not valid JSON"},
        {R"(["en"])", "top level"},
        {R"({"terms": {}})", "\"language\""},
        {R"({"language": "en", "terms": {}})", "\"language\""},
        {R"({"language": {"name": "English"}, "terms": {}})", "\"code\""},
        {R"({"language": {"code": "", "name": "English"}, "terms": {}})", "\"code\""},
        {R"({"language": {"code": 7, "name": "English"}, "terms": {}})", "\"code\""},
        {R"({"language": {"code": "en"}, "terms": {}})", "\"name\""},
        {R"({"language": {"code": "en", "name": "English", "rightToLeft": "no"}, "terms": {}})", "rightToLeft"},
        {R"({"language": {"code": "en", "name": "English"}})", "\"terms\""},
        {R"({"language": {"code": "en", "name": "English"}, "terms": ["Play"]})", "\"terms\""},
        {R"({"language": {"code": "en", "name": "English"}, "terms": {"Play": "Play", "Lives": 3}})", "\"Lives\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto parsed = LanguageTable::Parse(c.text);
        EXPECT_FALSE(parsed.table);
        EXPECT_NE(parsed.error.find(c.reason), std::string::npos) << parsed.error;
    }
}

}  // namespace
