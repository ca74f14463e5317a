#include "engine/store/StoreBatch.h"

namespace engine {

void StoreBatch::Merge(StoreBatch&& _later) {
    if (_later.clearAll) {
        *this = std::move(_later);
        return;
    }
    for (auto& [key, value] : _later.changes) changes.insert_or_assign(key, std::move(value));
}

}  // namespace engine
