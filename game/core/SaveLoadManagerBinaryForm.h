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
// format's DateTime primitive, their kind bits kept as they were read.
template <>
struct BinaryForm<SaveLoadManager> {
    static constexpr std::string_view ClassName = "SaveLoadManager";

    static engine::nrbf::ClassPtr ToGraph(const SaveLoadManager& _record);
    // The record the graph holds. Fails, naming the member, when a member is missing or of another
    // type, a collection is not of its class or item type (the version of the game's library in
    // its type arguments aside), a map holds a key twice or a bit array has the wrong length. A
    // null list, map or bit array reads as empty. Values are taken as stored, even those no play
    // can produce (an enum value outside its enumeration, a slot out of range): a load mends them.
    static engine::Expected<SaveLoadManager> FromGraph(const engine::nrbf::ClassObject& _root);
};

}  // namespace game
