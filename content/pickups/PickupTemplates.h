#pragma once

namespace content {

// The coin, the time pickup and the two stations.
void RegisterPickupTemplates();
// The run timer display.
void RegisterTimerHudTemplate();

}  // namespace content
