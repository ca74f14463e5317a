#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"

namespace content {

// A bright rising fanfare in D major for an island cleared or a battle won.
std::shared_ptr<const engine::AudioClip> MakeVictorySting();
// A falling minor line over a low drone for the end of a run.
std::shared_ptr<const engine::AudioClip> MakeGameOverSting();
// The heroine transition sweeping in (a rising rush with a shimmer) and out (a falling rush).
std::shared_ptr<const engine::AudioClip> MakeTransitionSweep(bool _in);

}  // namespace content
