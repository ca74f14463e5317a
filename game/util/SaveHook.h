#pragma once

#include <functional>

namespace game {

// How code that sits below the save system asks for a save (toggling mute saves the switches):
// the save system installs its save action here; until it does, a request does nothing.
class SaveHook {
public:
    // Installs the action a request runs; an empty one uninstalls it.
    static void Install(std::function<void()> _save);
    static void Request();

private:
    static inline std::function<void()> save;
};

}  // namespace game
