#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"

// The interface's sounds: button clicks and the whoosh of a menu sliding in or out.
namespace content {

// A soft, short tick for a button going down.
std::shared_ptr<const engine::AudioClip> MakeButtonPress();
// A lower, quieter tick for the button coming back up.
std::shared_ptr<const engine::AudioClip> MakeButtonRelease();
// Two rising bell notes: yes, go on.
std::shared_ptr<const engine::AudioClip> MakeButtonConfirm();
// Two falling bell notes: back, cancel.
std::shared_ptr<const engine::AudioClip> MakeButtonBack();
// A bright rising arpeggio landing on the octave, for the big buttons (play, pick a heroine).
std::shared_ptr<const engine::AudioClip> MakeButtonBig();
// Air rushing past: rising and swelling for a menu coming in, falling and fading for one going out.
std::shared_ptr<const engine::AudioClip> MakeMenuWhoosh(bool _in);

}  // namespace content
