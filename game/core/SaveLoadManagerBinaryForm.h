#pragma once

#include <string_view>

#include "engine/serialization/Expected.h"
#include "engine/serialization/NrbfClassObject.h"
#include "game/core/SaveLoadManager.h"
#include "game/util/Utilities.h"

namespace game {

// The save record as an MS-NRBF object graph. Every saved class is a class record of the game's
// library named as in the game ("PlayerManager", "AcquiredStats", ...), its members in their saved
// order; enum values are enum objects carrying their Int32 value; the heroine list, the two maps
// and the bit arrays take the forms of .NET's List`1, Dictionary`2 and BitArray; date-times are the
// format's DateTime primitive, written as UTC.
template <>
struct BinaryForm<SaveLoadManager> {
    static constexpr std::string_view ClassName = "SaveLoadManager";

    static engine::nrbf::ClassPtr ToGraph(const SaveLoadManager& _record);
    // The record the graph holds. Fails, naming the member, when a member is missing or of another
    // type, a collection is not of its class or item type, an enum value is not one of its
    // enumeration, a map holds a key twice, a bit array has the wrong length, or a mod slot holds
    // no mod position.
    static engine::Expected<SaveLoadManager> FromGraph(const engine::nrbf::ClassObject& _root);
};

}  // namespace game
