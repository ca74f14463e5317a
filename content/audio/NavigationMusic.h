#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"

namespace content {

// Four bright bars in D minor (Dm Bb F C) at 112 beats a minute for walking the islands: a saw
// pad, a bouncing bass, a bell arpeggio in sixteenths and a light kit. Loops without a seam.
std::shared_ptr<const engine::AudioClip> MakeNavigationMusicLoop();
// The same islands with the clock running out: E minor (Em C Am B) at 150 beats a minute, a
// pumping eighth-note bass, a clipped stab on the off-beats, a snare on two and four and a
// ticking hat in sixteenths. Loops without a seam.
std::shared_ptr<const engine::AudioClip> MakeHurryUpMusicLoop();

}  // namespace content
