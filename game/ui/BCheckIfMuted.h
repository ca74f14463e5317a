#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/util/BAudioType.h"

namespace engine {
class AudioSource;
}

namespace game {

// For a sound source placed in a scene rather than played through the audio manager: before its
// first frame the source is muted when its kind (the BAudioType on the same object) is muted.
class BCheckIfMuted : public engine::Component {
public:
    bool UpdatesEveryFrame() const override { return false; }
    AudioType type = AudioType::Sfx;
    engine::Ref<engine::AudioSource> source;

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace game
