#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/AudioBackend.h"

namespace engine {

// The process's one sound backend: the silent mixer until the host installs a real one.
class Audio {
public:
    // Replaces the backend (null: a fresh silent mixer). Voices of the old one are gone: sources
    // that were playing read as stopped and get a new voice the next time they play.
    static void InstallBackend(std::unique_ptr<AudioBackend> _backend);
    static AudioBackend& Backend();
    // The audio clock, in seconds: what AudioSource::PlayScheduled is measured on.
    static double DspTime() { return Backend().DspTime(); }
    // Changes with every InstallBackend, so a source can tell its voice belonged to an old backend.
    static std::uint64_t BackendGeneration();
};

}  // namespace engine
