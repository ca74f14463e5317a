#include "game/app/OnlyInFryhaven.h"

#include "engine/core/World.h"
#include "game/app/Edition.h"

namespace game {

void OnlyInFryhaven::Awake() {
    if (!Edition::IsFryhaven) GetWorld().Destroy(&gameObject());
}

}  // namespace game
