#include "engine/audio/Audio.h"

#include "engine/audio/SilentAudioBackend.h"

namespace engine {

namespace {
struct Installed {
    std::unique_ptr<AudioBackend> backend = std::make_unique<SilentAudioBackend>();
    std::uint64_t generation = 1;
};

Installed& Current() {
    static Installed installed;
    return installed;
}
}  // namespace

void Audio::InstallBackend(std::unique_ptr<AudioBackend> _backend) {
    Installed& current = Current();
    current.backend = _backend ? std::move(_backend) : std::make_unique<SilentAudioBackend>();
    ++current.generation;
}

AudioBackend& Audio::Backend() { return *Current().backend; }

std::uint64_t Audio::BackendGeneration() { return Current().generation; }

}  // namespace engine
