#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace engine {

class AudioSource;
class AudioListener;

// Connects a world's sources and listener to the backend: at the start of a frame it moves the
// backend's clock on by the frame's real time; at the end it hands every active source's changes
// and the listener's position to the backend.
class AudioSystem final : public WorldSystem {
public:
    explicit AudioSystem(World& _world);

    void Add(AudioSource* _source);
    void Add(AudioListener* _listener);
    void OnPhase(FramePhase _phase) override;

private:
    void SyncSources();
    void SyncListener();

    std::vector<Ref<AudioSource>> sources;
    std::vector<Ref<AudioListener>> listeners;
    double lastRealtime;
};

}  // namespace engine
