#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class CanvasGroup;
class Renderer;
}  // namespace engine

namespace game {

// Keeps a bright flash that something else animates (a full-screen glare, a screen flasher) within
// the reduced flashing rules: with reduced flashing on, each flash of the watched renderer asks
// ComfortSettings::AllowFlash as it lights up and is drawn as a soft tint (at most
// ComfortSettings::SoftTintAlpha) through the group, or not at all when refused. Without it the
// group lets the flash through untouched.
class BReducedFlashGuard : public engine::Component {
public:
    // The animated renderer whose colour alpha tells a flash, and the group that dims what it draws.
    engine::Ref<engine::Renderer> source;
    engine::Ref<engine::CanvasGroup> group;
    // The brightest alpha the flash reaches.
    float peakAlpha = 1.0f;

    // The flash lit up and was let through (it stays so until the renderer goes dark again).
    bool Lit() const { return lit && allowed; }

protected:
    void Update() override;

private:
    bool lit = false;
    bool allowed = false;
};

}  // namespace game
