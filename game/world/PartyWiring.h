#pragma once

namespace game {

// Connects the navigation party to the navigator, the state machine and the run timer. Every
// installed slot asks for the live party and keeps its safe default behaviour when there is none.
struct PartyWiring {
    // Idempotent; the party installs itself on creation.
    static void Install();
};

}  // namespace game
