#include "engine/l10n/TermParameters.h"

#include <algorithm>

namespace engine {

namespace {
bool IsNameCharacter(char _c) {
    return (_c >= 'A' && _c <= 'Z') || (_c >= 'a' && _c <= 'z') || (_c >= '0' && _c <= '9') || _c == '_';
}
}  // namespace

std::string FillParameters(std::string_view _text, const TermParameters& _parameters) {
    std::string filled;
    filled.reserve(_text.size());
    std::size_t at = 0;
    while (at < _text.size()) {
        const std::size_t open = _text.find('{', at);
        if (open == std::string_view::npos) break;
        std::size_t end = open + 1;
        while (end < _text.size() && IsNameCharacter(_text[end])) ++end;
        filled.append(_text.substr(at, open - at));
        const std::string_view name = _text.substr(open + 1, end - open - 1);
        auto value = _parameters.end();
        if (end < _text.size() && _text[end] == '}' && !name.empty()) value = _parameters.find(name);
        if (value != _parameters.end()) {
            filled.append(value->second);
            at = end + 1;
        } else {
            // Not a filled placeholder: keep the brace and read on after it.
            filled.push_back('{');
            at = open + 1;
        }
    }
    filled.append(_text.substr(std::min(at, _text.size())));
    return filled;
}

}  // namespace engine
