#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"

namespace content {

// Eight seconds of shore: waves rolling in and drawing back (two swells of low-passed noise) under
// a thin wind that rises and falls. Loops without a seam.
std::shared_ptr<const engine::AudioClip> MakeIslandAmbienceLoop();

}  // namespace content
