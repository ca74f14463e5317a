#include "game/world/BOpeningBusySign.h"

#include <algorithm>

#include "engine/time/Time.h"
#include "engine/ui/Graphic.h"
#include "game/core/PlayerManager.h"
#include "game/world/BPlayerNavParty.h"
#include "game/world/BWorldMapDragger.h"

namespace game {

bool BOpeningBusySign::Busy() {
    const bool opening = BWorldMapDragger::ScreenHidden || BPlayerNavParty::FreezeInput;
    return opening && PlayerManager::NumberofGirlUnlocked() > 0;
}

void BOpeningBusySign::Update() {
    const float target = Busy() ? 1.0f : 0.0f;
    // On real time: the opening's fades run on it too.
    const float step = engine::Time::UnscaledDeltaTime() / FadeSeconds;
    alpha = alpha < 0.0f ? target : (alpha < target ? std::min(alpha + step, target) : std::max(alpha - step, target));
    for (const engine::Ref<engine::Graphic>& graphic : graphics)
        if (engine::Graphic* live = graphic.Get()) live->color.a = alpha;
}

}  // namespace game
