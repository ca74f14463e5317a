#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace engine {

// Sound clips by resource path ("Audio/SFX/heal"). Content registers them at start-up; the game
// loads them by path.
class AudioClips {
public:
    // Registers or replaces the clip at the path.
    static void Register(std::string _path, std::shared_ptr<const AudioClip> _clip);
    static bool Exists(std::string_view _path);
    // The clip at the path, or null with one warning per unknown path.
    static std::shared_ptr<const AudioClip> Load(std::string_view _path);
    // The clip at the path, or null without a word: for sounds a build may leave out.
    static std::shared_ptr<const AudioClip> Find(std::string_view _path);

private:
    static std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>>& Registry();
};

}  // namespace engine
