#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class UIText;
}

namespace game {

// Base of the HUD's counters: a label that shows a count and pops when it changes (it grows, the
// new count appears, it shrinks back, on real time). A counter follows one progress event from
// before its first frame until it is destroyed.
class BCountHUD : public engine::Component {
public:
    static constexpr float PopScale = 1.1f;
    static constexpr float PopTime = 0.1f;

    engine::Ref<engine::UIText> textCount;

protected:
    // Shows _count at once and follows _changes from now on.
    void Follow(std::uint32_t _count, engine::Event<std::uint32_t, std::uint32_t>& _changes);
    // A change has come in; the pop has started.
    virtual void OnCountChanged(std::uint32_t _count) {}
    void OnDestroy() override;

private:
    void Pop(std::uint32_t _count);
    void ShowCount(std::uint32_t _count) const;

    engine::ScopedConnection changes;
};

}  // namespace game
