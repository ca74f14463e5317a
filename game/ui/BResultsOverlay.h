#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

// The resident results overlay of the gameplay scene: it turns the finished run into experience
// and levels and offers the ways on. It starts hidden and is shown by activating its object. The
// results screen is not part of this build yet, so no scene holds one and a finished run goes
// back to the title.
class BResultsOverlay : public engine::Component {
public:
    // The live results overlay, or null.
    static BResultsOverlay* Instance() { return instance.Get(); }

protected:
    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

private:
    static inline engine::Ref<BResultsOverlay> instance;
};

}  // namespace game
