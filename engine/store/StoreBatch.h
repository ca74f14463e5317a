#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/store/MemoryStore.h"

namespace engine {

// A set of changes to a store, as one commit writes them: whether every entry goes first, then
// each changed key's new value (none: the key is deleted). A batch holds copies, so it can be
// written while the store it came from changes on.
struct StoreBatch {
    bool clearAll = false;
    std::map<std::string, std::optional<StoreValue>, std::less<>> changes;

    bool Empty() const { return !clearAll && changes.empty(); }
    // Lays a later batch over this one: afterwards this batch writes what writing both in turn
    // would (a later clear drops the earlier changes; a later value wins).
    void Merge(StoreBatch&& _later);
};

}  // namespace engine
