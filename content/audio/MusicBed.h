#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"

namespace content {

// Four calm bars in A minor (Am F C G) at 100 beats a minute: a warm pad, a round bass, a bell
// arpeggio with an echo, a soft kick and hat. Everything that rings past the last bar is folded
// back onto the first, so the clip loops without a seam.
std::shared_ptr<const engine::AudioClip> MakeMenuMusicLoop();

}  // namespace content
