#include "content/audio/Sounds.h"

#include <string>

#include "content/audio/HealChime.h"
#include "content/audio/MusicBed.h"
#include "content/audio/SoundPaths.h"
#include "content/audio/UiSounds.h"
#include "engine/audio/AudioClips.h"

namespace content {

void RegisterSounds() {
    using engine::AudioClips;
    AudioClips::Register(std::string(SoundPaths::ButtonPress), MakeButtonPress());
    AudioClips::Register(std::string(SoundPaths::ButtonRelease), MakeButtonRelease());
    AudioClips::Register(std::string(SoundPaths::ButtonConfirm), MakeButtonConfirm());
    AudioClips::Register(std::string(SoundPaths::ButtonBack), MakeButtonBack());
    AudioClips::Register(std::string(SoundPaths::MenuWhooshIn), MakeMenuWhoosh(true));
    AudioClips::Register(std::string(SoundPaths::MenuWhooshOut), MakeMenuWhoosh(false));
    AudioClips::Register(std::string(SoundPaths::Heal), MakeHealChime());
    AudioClips::Register(std::string(SoundPaths::MenuMusic), MakeMenuMusicLoop());
}

}  // namespace content
