#include "content/audio/Sounds.h"

#include <string>

#include "content/audio/AmbienceBed.h"
#include "content/audio/HealChime.h"
#include "content/audio/MoveSounds.h"
#include "content/audio/MusicBed.h"
#include "content/audio/NavigationMusic.h"
#include "content/audio/RewardSounds.h"
#include "content/audio/SoundPaths.h"
#include "content/audio/Stings.h"
#include "content/audio/UiSounds.h"
#include "engine/audio/AudioClips.h"

namespace content {

void RegisterSounds() {
    using engine::AudioClips;
    AudioClips::Register(std::string(SoundPaths::ButtonPress), MakeButtonPress());
    AudioClips::Register(std::string(SoundPaths::ButtonRelease), MakeButtonRelease());
    // The overlays' forward, back and menu sounds are the same clips under their own paths.
    const auto confirm = MakeButtonConfirm(), back = MakeButtonBack();
    const auto whooshIn = MakeMenuWhoosh(true), whooshOut = MakeMenuWhoosh(false);
    AudioClips::Register(std::string(SoundPaths::ButtonConfirm), confirm);
    AudioClips::Register(std::string(SoundPaths::ButtonForward), confirm);
    AudioClips::Register(std::string(SoundPaths::ButtonBack), back);
    AudioClips::Register(std::string(SoundPaths::ButtonBackward), back);
    AudioClips::Register(std::string(SoundPaths::ButtonBig), MakeButtonBig());
    AudioClips::Register(std::string(SoundPaths::MenuWhooshIn), whooshIn);
    AudioClips::Register(std::string(SoundPaths::MenuIn), whooshIn);
    AudioClips::Register(std::string(SoundPaths::MenuWhooshOut), whooshOut);
    AudioClips::Register(std::string(SoundPaths::MenuOut), whooshOut);
    AudioClips::Register(std::string(SoundPaths::Heal), MakeHealChime());
    AudioClips::Register(std::string(SoundPaths::MenuMusic), MakeMenuMusicLoop());
    AudioClips::Register(std::string(SoundPaths::NavigationMusic), MakeNavigationMusicLoop());
    AudioClips::Register(std::string(SoundPaths::HurryUpMusic), MakeHurryUpMusicLoop());
    AudioClips::Register(std::string(SoundPaths::IslandAmbience), MakeIslandAmbienceLoop());
    AudioClips::Register(std::string(SoundPaths::VictorySting), MakeVictorySting());
    AudioClips::Register(std::string(SoundPaths::GameOverSting), MakeGameOverSting());
    AudioClips::Register(std::string(SoundPaths::TransitionIn), MakeTransitionSweep(true));
    AudioClips::Register(std::string(SoundPaths::TransitionOut), MakeTransitionSweep(false));
    AudioClips::Register(std::string(SoundPaths::CinderjackMove), MakeCinderjackMove());
    AudioClips::Register(std::string(SoundPaths::ZipstreakMove), MakeZipstreakMove());
    AudioClips::Register(std::string(SoundPaths::GiftDrop), MakeGiftDrop());
    AudioClips::Register(std::string(SoundPaths::GiftOpen), MakeGiftOpen());
    AudioClips::Register(std::string(SoundPaths::Purchase), MakePurchase());
    AudioClips::Register(std::string(SoundPaths::StationOpen), MakeStationOpen());
    AudioClips::Register(std::string(SoundPaths::NewBestSting), MakeNewBestSting());
    for (int step = 0; step < static_cast<int>(SoundPaths::VoltcragFootSteps.size()); ++step)
        AudioClips::Register(std::string(SoundPaths::VoltcragFootSteps[static_cast<std::size_t>(step)]), MakeVoltcragFootstep(step));
}

}  // namespace content
