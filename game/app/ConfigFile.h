#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/serialization/Expected.h"

namespace game {

// One placement of the remote sponsorship configuration.
struct ConfigItem {
    // Until when the picture may be shown, as written (read with engine::DateTimeText).
    std::string expirationDate;
    // Where the picture is, relative to the base address; empty means no picture.
    std::string path;
    // The picture's size in pixels as the configuration states it.
    int width = 0;
    int height = 0;
};

// The remote sponsorship configuration: a JSON object with the members "billboardImage" and
// "giftbotImage", each an object {"expirationDate": text, "path": text, "dimensions":
// {"width": integer, "height": integer}}. A member left out (or null) is a placement without a
// picture, and members the game does not know are skipped; any member of the wrong type makes the
// whole file unreadable, and so does a file that names neither placement.
struct ConfigFile {
    std::optional<ConfigItem> billboardImage;
    std::optional<ConfigItem> giftbotImage;

    static engine::Expected<ConfigFile> Parse(std::string_view _text);
};

}  // namespace game
