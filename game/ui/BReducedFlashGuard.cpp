#include "game/ui/BReducedFlashGuard.h"

#include <algorithm>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "game/core/ComfortSettings.h"

namespace game {

float BReducedFlashGuard::sourceAlpha() const {
    if (const engine::Renderer* flash = source.Get())
        return flash->gameObject().ActiveInHierarchy() ? flash->color.a : 0.0f;
    if (const engine::Graphic* flash = sourceGraphic.Get())
        return flash->gameObject().ActiveInHierarchy() ? flash->color.a : 0.0f;
    return 0.0f;
}

void BReducedFlashGuard::Update() {
    engine::CanvasGroup* dimmer = group.Get();
    if (!dimmer || (!source && !sourceGraphic)) return;
    const bool bright = sourceAlpha() > 0.0f;
    if (bright && !lit) allowed = ComfortSettings::AllowFlash();
    lit = bright;
    if (!ComfortSettings::ReducedFlashing()) {
        dimmer->alpha = 1.0f;
        return;
    }
    // Dark between flashes, so a flash's first frame never shows before it was let through.
    const float soft = ComfortSettings::SoftTintAlpha / std::max(peakAlpha, ComfortSettings::SoftTintAlpha);
    dimmer->alpha = lit && allowed ? soft : 0.0f;
}

}  // namespace game
