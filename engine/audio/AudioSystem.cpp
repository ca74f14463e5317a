#include "engine/audio/AudioSystem.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

namespace engine {

AudioSystem::AudioSystem(World&) : lastRealtime(Time::RealtimeSinceStartup()) {}

void AudioSystem::Add(AudioSource* _source) { sources.emplace_back(_source); }

void AudioSystem::Add(AudioListener* _listener) { listeners.emplace_back(_listener); }

void AudioSystem::OnPhase(FramePhase _phase) {
    if (_phase == FramePhase::BeginFrame) {
        const double now = Time::RealtimeSinceStartup();
        Audio::Backend().Update(now - lastRealtime);
        lastRealtime = now;
    } else if (_phase == FramePhase::EndFrame) {
        SyncSources();
        SyncListener();
    }
}

void AudioSystem::SyncSources() {
    std::erase_if(sources, [](const Ref<AudioSource>& s) { return !s; });
    for (const Ref<AudioSource>& source : sources)
        if (source->IsActiveAndEnabled()) source->Sync();
}

void AudioSystem::SyncListener() {
    std::erase_if(listeners, [](const Ref<AudioListener>& l) { return !l; });
    for (const Ref<AudioListener>& listener : listeners)
        if (listener->IsActiveAndEnabled()) {
            Audio::Backend().SetListenerPosition(listener->transform().GetPosition());
            return;
        }
}

}  // namespace engine
