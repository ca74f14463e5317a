#pragma once

namespace game {

// The one reset path of the process-wide state the game keeps in statics: the run values, the
// flags of every manager and overlay, the debug switches, and the persisted flags back to a new
// game's, and the random stream back to its unseeded start. The app calls it before its first
// scene, so a second app run in one process (the tests) starts as the first did; test fixtures
// call it between cases.
class GameStatics {
public:
    static void ResetAll();
};

}  // namespace game
