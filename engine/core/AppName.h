#pragma once

#include <string>
#include <string_view>

namespace engine {

// The name of the program the engine runs in, which the program sets once at start (the engine
// never spells one itself). Log lines and assertion reports begin with it, the data folder is named
// after it, and the environment variables meant for the program begin with it in capitals. Empty
// until set.
class AppName {
public:
    // A name is one folder name: never "." or "..", never with a slash. Empty forgets the name.
    static void Set(std::string_view _name);
    static const std::string& Get();

    // The program's own environment variable for _suffix: the name in capitals, "_", then the
    // suffix ("CONTENT_DIR" for a program called "demo" gives "DEMO_CONTENT_DIR"). Empty while the
    // program has no name.
    static std::string EnvironmentVariable(std::string_view _suffix);

private:
    static inline std::string name;
};

}  // namespace engine
