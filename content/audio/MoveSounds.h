#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"

namespace content {

// Voltcrag's heavy tread: a low thud with a gritty crunch. _variation 0, 1 or 2 picks one of
// three steps that differ in pitch and grit, so a run does not repeat one sound.
std::shared_ptr<const engine::AudioClip> MakeVoltcragFootstep(int _variation);
// Zipstreak's quick electric step: a crackling upward zap.
std::shared_ptr<const engine::AudioClip> MakeZipstreakMove();
// Cinderjack on the move: a whoosh of flame with a few crackles.
std::shared_ptr<const engine::AudioClip> MakeCinderjackMove();

}  // namespace content
