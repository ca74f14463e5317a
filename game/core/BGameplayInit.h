#pragma once

#include "engine/core/Component.h"

namespace game {

// Sits in the gameplay scene and prepares a run when the scene starts: navigation state, saved
// progress, run counters, healed heroines, the island, and on the very first launch the
// heroine-select overlay. Leaving the scene counts the round and saves. It must be created before
// the scene's other components (the run timer's HUD reads what its first-frame step sets).
class BGameplayInit : public engine::Component {
public:
    // Won battles left in this run whose enemies come with half health; may go below 0.
    static inline int EasyEnemies = 0;
    static constexpr int EasyEnemiesPerRun = 3;

    // The gameplay scene is about to be reloaded inside a run (next island): the next scene start
    // carries the run on instead of starting a new one.
    static void PersistScore() { persistScore = true; }
    static bool IsPersistingScore() { return persistScore; }
    // The next scene start begins a new run (a new process does).
    static void ForgetPersistedScore() { persistScore = false; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static inline bool persistScore = false;
};

}  // namespace game
