#pragma once

#include <nlohmann/json.hpp>

#include "game/core/SaveLoadManager.h"

namespace game {

// The save record as JSON for people to read (the save inspector): members in their saved order
// under their saved names, enum values by name, maps as objects keyed by those names, bit arrays as
// arrays of booleans, date-times as ISO 8601 text ("Z" marks UTC), a missing object as null.
struct SaveLoadManagerJson {
    static nlohmann::ordered_json ToJson(const SaveLoadManager& _record);
};

}  // namespace game
