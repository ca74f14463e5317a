#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/serialization/Expected.h"
#include "engine/serialization/NrbfValue.h"

namespace engine::nrbf {

// Bounds that keep what a hostile stream costs to read proportional to its size.
struct ReadLimits {
    // How deep records may nest inside records, and references be followed below the root.
    int maxDepth = 64;
    // Array items in the whole stream (a run of nulls makes millions of them from five bytes).
    std::size_t maxArrayItems = std::size_t{1} << 20;
};

// The graph an MS-NRBF stream holds, its root first. Total: any byte string gives the graph or an
// error that says what is wrong and where, and never reads outside the bytes, allocates more than
// the bytes and limits allow, or loops. Refused besides what the format forbids: references to
// objects the stream does not hold, ids used twice, cycles, values that do not fit their declared
// type, method-call records, and bytes after MessageEnd. Value types may come nested in place (as
// Write and .NET write them; their classes read back as value types) or as records of their own
// reached by a reference, forward or back (as saves of earlier versions of this writer have them).
Expected<Value> Read(std::span<const std::uint8_t> _bytes, const ReadLimits& _limits = {});

// Read, when the root must be an instance of the class named _className.
Expected<ClassPtr> ReadClass(std::span<const std::uint8_t> _bytes, std::string_view _className,
                             const ReadLimits& _limits = {});

}  // namespace engine::nrbf
