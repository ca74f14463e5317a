#include "game/app/ConfigFile.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>

namespace game {

namespace {

using nlohmann::json;

// The member as text: absent or null reads as empty; anything else is an error.
bool ReadText(const json& _object, const char* _name, std::string& _out, std::string& _error) {
    const auto found = _object.find(_name);
    if (found == _object.end() || found->is_null()) return true;
    if (!found->is_string()) {
        _error = std::string(_name) + " is not a text";
        return false;
    }
    _out = found->get<std::string>();
    return true;
}

bool ReadInteger(const json& _object, const char* _name, int& _out, std::string& _error) {
    const auto found = _object.find(_name);
    if (found == _object.end() || found->is_null()) return true;
    if (!found->is_number_integer()) {
        _error = std::string("dimensions.") + _name + " is not a whole number";
        return false;
    }
    // Beyond the int range reads as the nearest int: a size no placement accepts.
    constexpr long long Most = std::numeric_limits<int>::max();
    constexpr long long Least = std::numeric_limits<int>::min();
    const long long value = found->is_number_unsigned() ? static_cast<long long>(std::min<unsigned long long>(found->get<unsigned long long>(), Most))
                                                        : std::clamp(found->get<long long>(), Least, Most);
    _out = static_cast<int>(value);
    return true;
}

bool ReadItem(const json& _root, const char* _name, std::optional<ConfigItem>& _out, std::string& _error) {
    const auto found = _root.find(_name);
    if (found == _root.end() || found->is_null()) return true;
    if (!found->is_object()) {
        _error = std::string(_name) + " is not an object";
        return false;
    }
    ConfigItem item;
    std::string inner;
    bool good = ReadText(*found, "expirationDate", item.expirationDate, inner) && ReadText(*found, "path", item.path, inner);
    if (good) {
        const auto dimensions = found->find("dimensions");
        if (dimensions != found->end() && !dimensions->is_null()) {
            if (!dimensions->is_object()) {
                inner = "dimensions is not an object";
                good = false;
            } else {
                good = ReadInteger(*dimensions, "width", item.width, inner) && ReadInteger(*dimensions, "height", item.height, inner);
            }
        }
    }
    if (!good) {
        _error = std::string(_name) + ": " + inner;
        return false;
    }
    _out = std::move(item);
    return true;
}

}  // namespace

engine::Expected<ConfigFile> ConfigFile::Parse(std::string_view _text) {
    const json root = json::parse(_text.begin(), _text.end(), nullptr, false);
    if (root.is_discarded()) return engine::DataError{"not JSON"};
    if (!root.is_object()) return engine::DataError{"not a JSON object"};
    ConfigFile file;
    std::string error;
    if (!ReadItem(root, "billboardImage", file.billboardImage, error) || !ReadItem(root, "giftbotImage", file.giftbotImage, error))
        return engine::DataError{std::move(error)};
    if (!file.billboardImage && !file.giftbotImage) return engine::DataError{"names neither billboardImage nor giftbotImage"};
    return file;
}

}  // namespace game
