#include "content/pickups/PickupContent.h"

#include "content/pickups/PickupTemplates.h"

namespace content {

void RegisterPickups() {
    RegisterPickupTemplates();
    RegisterTimerHudTemplate();
}

}  // namespace content
