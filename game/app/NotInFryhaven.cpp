#include "game/app/NotInFryhaven.h"

#include "engine/core/World.h"
#include "game/app/Edition.h"

namespace game {

void NotInFryhaven::Awake() {
    if (Edition::IsFryhaven) GetWorld().Destroy(&gameObject());
}

}  // namespace game
