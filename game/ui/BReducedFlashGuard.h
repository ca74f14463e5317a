#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class CanvasGroup;
class Graphic;
class Renderer;
}  // namespace engine

namespace game {

// Keeps a bright flash that something else animates (a full-screen glare, a screen flasher) within
// the reduced flashing rules: with reduced flashing on, each flash of the watched source asks
// ComfortSettings::AllowFlash as it lights up and is drawn as a soft tint (at most
// ComfortSettings::SoftTintAlpha) through the group, or not at all when refused. Without it the
// group lets the flash through untouched.
class BReducedFlashGuard : public engine::Component {
public:
    // What is animated and tells a flash by its colour's alpha: a renderer (a canvas's colour) or a
    // UI graphic; and the group that dims what it draws.
    engine::Ref<engine::Renderer> source;
    engine::Ref<engine::Graphic> sourceGraphic;
    engine::Ref<engine::CanvasGroup> group;
    // The brightest alpha the flash reaches.
    float peakAlpha = 1.0f;

    // The flash lit up and was let through (it stays so until the renderer goes dark again).
    bool Lit() const { return lit && allowed; }

protected:
    void Update() override;

private:
    // How bright the watched flash is drawn by its own animation, 0 when dark or missing.
    float sourceAlpha() const;

    bool lit = false;
    bool allowed = false;
};

}  // namespace game
