#pragma once

#include "engine/store/MemoryStore.h"
#include "game/app/GameStatics.h"

namespace testing_support {

// An in-memory save store that counts its flushes: every save of the progress record flushes the
// store once, so the count is the number of saves made. Installed as the current store for its
// life, over game statics reset to a new process's.
class SaveCountingStore : public engine::MemoryStore {
public:
    SaveCountingStore() { game::GameStatics::ResetAll(); }

    bool Flush() override {
        ++saves;
        return MemoryStore::Flush();
    }

    int saves = 0;

private:
    engine::ScopedCurrentStore current{*this};
};

}  // namespace testing_support
