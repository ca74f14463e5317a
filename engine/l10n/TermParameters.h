#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

// Values for the named parameters of a term: {"SCORE", "1200"} fills "{SCORE}".
using TermParameters = std::map<std::string, std::string, std::less<>>;

// Replaces every "{NAME}" whose NAME (letters, digits, '_') has a value. Placeholders without a value
// and stray braces stay as written; values are inserted as they are, never scanned again.
std::string FillParameters(std::string_view _text, const TermParameters& _parameters);

}  // namespace engine
