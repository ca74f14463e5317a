#include "engine/l10n/TermParameters.h"

#include <gtest/gtest.h>

using engine::FillParameters;
using engine::TermParameters;

namespace {

TEST(TermParameters, FillsNamedPlaceholdersAndLeavesEverythingElse) {
    const TermParameters values = {{"SCORE", "1200"}, {"BESTSCORE", "900"}, {"HOURS", "2"}, {"MINUTES", "05"},
                                   {"LOOP", "{SCORE}"}, {"EMPTY", ""}, {"ALIEN", "Nimette"}};
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {"Score: {SCORE}", "Score: 1200"},
        {"{SCORE} / {BESTSCORE}", "1200 / 900"},
        {"{HOURS}h{MINUTES}m", "2h05m"},
        {"{SCORE}{SCORE}", "12001200"},
        {"Level {LEVEL}", "Level {LEVEL}"},          // no value: stays visible
        {"{score}", "{score}"},                      // names are case-sensitive
        {"{}", "{}"},
        {"{SCORE", "{SCORE"},
        {"{ SCORE }", "{ SCORE }"},
        {"{{SCORE}}", "{1200}"},
        {"<color=#ffff00>{ALIEN}</color>", "<color=#ffff00>Nimette</color>"},
        {"{LOOP}", "{SCORE}"},                       // a value is never filled again
        {"[{EMPTY}]", "[]"},
        {"Punkte: {SCORE} — ✓", "Punkte: 1200 — ✓"},
        {"no parameters", "no parameters"},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FillParameters(c.text, values), c.expected);
    }
}

}  // namespace
