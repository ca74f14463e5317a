#pragma once

#include <string_view>

namespace engine {

// Which way a text reads, from its letters: Hebrew and Arabic letters read right to left, Latin,
// Greek and Cyrillic ones left to right; digits, spaces and punctuation take no side.
enum class TextDirection { Neutral, LeftToRight, RightToLeft };

class TextDirections {
public:
    // The direction of the first letter that has one (a paragraph's own direction), or Neutral.
    static TextDirection FirstStrong(std::string_view _utf8);
    // Whether any letter of the text reads right to left.
    static bool HasRightToLeft(std::string_view _utf8);
    // The writing system a right-to-left run is shaped in: "Hebr" or "Arab".
    static const char* RightToLeftScript(std::string_view _utf8);
};

}  // namespace engine
