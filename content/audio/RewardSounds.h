#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"

namespace content {

// The gift chest landing: a low wooden thump with a short rattle.
std::shared_ptr<const engine::AudioClip> MakeGiftDrop();
// The chest opening: a creak swept upwards into a sparkling run of bells.
std::shared_ptr<const engine::AudioClip> MakeGiftOpen();
// Gold paid at the prize machine: two bright coin clinks.
std::shared_ptr<const engine::AudioClip> MakePurchase();
// The prize machine starting up: a rising motor hum ending on a ding.
std::shared_ptr<const engine::AudioClip> MakeStationOpen();
// A new best score: a short brass-like call up the major triad.
std::shared_ptr<const engine::AudioClip> MakeNewBestSting();

}  // namespace content
