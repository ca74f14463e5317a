#include "engine/audio/AudioClips.h"

#include <fmt/format.h>

#include "engine/core/Assert.h"
#include "engine/core/Log.h"

namespace engine {

std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>>& AudioClips::Registry() {
    static std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> registry;
    return registry;
}

void AudioClips::Register(std::string _path, std::shared_ptr<const AudioClip> _clip) {
    SK_ASSERT(_clip, "registered an empty audio clip");
    Registry()[std::move(_path)] = std::move(_clip);
}

bool AudioClips::Exists(std::string_view _path) { return Registry().contains(_path); }

std::shared_ptr<const AudioClip> AudioClips::Load(std::string_view _path) {
    const auto it = Registry().find(_path);
    if (it != Registry().end()) return it->second;
    Log::WarningOnce(fmt::format("audio clip {}", _path), fmt::format("no audio clip at '{}'", _path));
    return nullptr;
}

std::shared_ptr<const AudioClip> AudioClips::Find(std::string_view _path) {
    const auto it = Registry().find(_path);
    return it != Registry().end() ? it->second : nullptr;
}

}  // namespace engine
