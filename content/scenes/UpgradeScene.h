#pragma once

namespace content {

// Registers "Upgrade", the workbench scene. Until the workbench is built it says that it is on
// its way and offers the way back to the title.
void RegisterUpgradeScene();

}  // namespace content
