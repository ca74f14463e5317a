#include "engine/core/AppName.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Assert.h"

namespace engine {

void AppName::Set(std::string_view _name) {
    SK_ASSERT(_name != "." && _name != ".." && _name.find('/') == std::string_view::npos,
              "an app name must be a plain folder name");
    name = _name;
}

const std::string& AppName::Get() { return name; }

std::string AppName::EnvironmentVariable(std::string_view _suffix) {
    if (name.empty()) return {};
    std::string variable = name;
    std::transform(variable.begin(), variable.end(), variable.begin(),
                   [](unsigned char _c) { return static_cast<char>(std::toupper(_c)); });
    return variable.append("_").append(_suffix);
}

}  // namespace engine
