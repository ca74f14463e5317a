#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"

namespace content {

// A bright rising arpeggio of bell notes over a soft swell: health coming back.
std::shared_ptr<const engine::AudioClip> MakeHealChime();

}  // namespace content
