#pragma once

namespace engine {

// The app's own life: game code asks to quit, the host ends its loop after the frame.
class Application {
public:
    // Asks the host to close the app once the current frame is over.
    static void Quit() { quitRequested = true; }
    static bool QuitRequested() { return quitRequested; }
    // Forgets a request (a new app in the same process).
    static void Reset() { quitRequested = false; }

private:
    static inline bool quitRequested = false;
};

}  // namespace engine
