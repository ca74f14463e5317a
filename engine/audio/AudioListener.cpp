#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"

namespace engine {

void AudioListener::Awake() { GetWorld().System<AudioSystem>().Add(this); }

}  // namespace engine
