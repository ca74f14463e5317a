#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace game {

// Keeps its label on the reading side: a left- or right-aligned label is right-aligned while the
// current language reads right to left and left-aligned otherwise, from creation on and again at
// once after every change of language. Centred labels are left alone; the vertical placement
// never changes.
class AlignText : public engine::Component {
public:
    bool UpdatesEveryFrame() const override { return false; }
    void Align();

protected:
    void Awake() override;

private:
    engine::ScopedConnection languageChanged;
};

}  // namespace game
