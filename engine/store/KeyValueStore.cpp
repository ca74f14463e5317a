#include "engine/store/KeyValueStore.h"

#include "engine/core/Log.h"
#include "engine/store/MemoryStore.h"

namespace engine {

namespace {
KeyValueStore* installed = nullptr;

KeyValueStore& Fallback() {
    static MemoryStore fallback;
    static const bool warned = [] {
        Log::Warning("no key-value store installed: using a memory store, nothing saved will survive the process");
        return true;
    }();
    (void)warned;
    return fallback;
}
}  // namespace

KeyValueStore& KeyValueStore::Current() { return installed ? *installed : Fallback(); }

bool KeyValueStore::HasCurrent() { return installed != nullptr; }

void KeyValueStore::Install(KeyValueStore* _store) { installed = _store; }

ScopedCurrentStore::ScopedCurrentStore(KeyValueStore& _store) : previous(installed) { installed = &_store; }

ScopedCurrentStore::~ScopedCurrentStore() { installed = previous; }

}  // namespace engine
