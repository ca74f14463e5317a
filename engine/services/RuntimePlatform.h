#pragma once

#include <string_view>

namespace engine {

// The platform the program was built for: settings made per platform pick their entry by it.
enum class RuntimePlatform { LinuxPlayer, WindowsPlayer, OSXPlayer, Android, IPhonePlayer };

// The platform this build runs on.
RuntimePlatform CurrentRuntimePlatform();
std::string_view RuntimePlatformName(RuntimePlatform _platform);

}  // namespace engine
