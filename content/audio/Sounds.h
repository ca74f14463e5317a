#pragma once

namespace content {

// Synthesizes every sound of the game and registers it under its path in SoundPaths. Call once at
// start-up, before the first scene loads.
void RegisterSounds();

}  // namespace content
