#include "game/ui/BReducedFlashGuard.h"

#include <algorithm>

#include "engine/ui/CanvasGroup.h"
#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "game/core/ComfortSettings.h"

namespace game {

void BReducedFlashGuard::Update() {
    engine::CanvasGroup* dimmer = group.Get();
    const engine::Renderer* flash = source.Get();
    if (!dimmer || !flash) return;
    const bool bright = flash->color.a > 0.0f && flash->gameObject().ActiveInHierarchy();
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
