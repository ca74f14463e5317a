#pragma once

#include <cstdint>
#include <vector>

#include "engine/serialization/Expected.h"
#include "engine/serialization/NrbfValue.h"

namespace engine::nrbf {

// The MS-NRBF stream of the graph below _root (a class, an array or a string). Records come out
// the way .NET's BinaryFormatter lays them out: the header (root id 1), then each object in the
// order it is first reached, breadth first; a class's first instance as a [System]ClassWithMembersAndTypes
// record, later instances as ClassWithId; a BinaryLibrary record just before the first record that
// needs it; nested objects of reference types as MemberReference with their record later in the
// stream; value types (enum values, KeyValuePair`2) nested in place under a negative id wherever a
// slot of their own type holds them, and boxed like a reference type in an Object slot; strings
// inline where first met and referenced after; runs of nulls in arrays folded; MessageEnd last.
// Fails, naming the member, when a value does not fit its declared type or cannot be stored.
Expected<std::vector<std::uint8_t>> Write(const Value& _root);

}  // namespace engine::nrbf
