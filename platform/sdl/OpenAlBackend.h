#pragma once

#include <memory>

#include "engine/audio/AudioBackend.h"

namespace platform {

// Sound through OpenAL Soft on the default output device. Null when no device opens (machines
// without sound hardware); OpenAL Soft's null driver (ALSOFT_DRIVERS=null) opens a device that
// plays into nothing, in real time.
std::unique_ptr<engine::AudioBackend> CreateOpenAlBackend();

// Installs the OpenAL backend if a device opens; otherwise keeps the silent mixer and logs one
// line. True when real sound is on.
bool InstallOpenAlBackend();

}  // namespace platform
