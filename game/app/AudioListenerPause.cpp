#include "game/app/AudioListenerPause.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"

namespace game {

void AudioListenerPause::Apply(const engine::World& _world, bool _paused) {
    if (!_paused) {
        Resume();
        return;
    }
    paused = true;
    for (engine::AudioSource* source : _world.FindObjectsOfType<engine::AudioSource>()) {
        if (!source->IsPlaying()) continue;
        source->Pause();
        if (std::find(held.begin(), held.end(), source) == held.end()) held.emplace_back(source);
    }
}

void AudioListenerPause::Resume() {
    for (const engine::Ref<engine::AudioSource>& ref : std::exchange(held, {}))
        if (engine::AudioSource* source = ref.Get(); source && !source->IsDestroyPending()) source->UnPause();
    paused = false;
}

}  // namespace game
