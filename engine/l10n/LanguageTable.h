#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// One language the game can show.
struct Language {
    std::string code;         // "en", "ar", ...
    std::string displayName;  // in the language itself: "Deutsch"
    bool rightToLeft = false;
};

// One language's terms, read from a text table file:
//   { "language": { "code": "de", "name": "Deutsch", "rightToLeft": false },
//     "terms": { "Play": "Spielen", ... } }
// "rightToLeft" may be left out (false). Every term value is a text.
struct LanguageTable {
    Language language;
    std::map<std::string, std::string, std::less<>> terms;

    struct ParseResult;
    // The table, or why the text is not one.
    static ParseResult Parse(std::string_view _text);
};

struct LanguageTable::ParseResult {
    std::optional<LanguageTable> table;
    std::string error;
};

}  // namespace engine
