#include "game/ui/BCheckIfMuted.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/util/BAudioManager.h"

namespace game {

void BCheckIfMuted::Awake() {
    if (const BAudioType* marker = gameObject().GetComponent<BAudioType>()) type = marker->Type;
    source = gameObject().GetComponent<engine::AudioSource>();
}

void BCheckIfMuted::Start() {
    engine::AudioSource* audio = source.Get();
    if (!audio) return;
    const bool muted = type == AudioType::Music ? BAudioManager::MusicMuted : BAudioManager::SfxMuted;
    if (muted) audio->mute = true;
}

}  // namespace game
