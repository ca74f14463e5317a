#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Graphic;
}

namespace game {

// The sign that the game is busy while the island opens: from the scene start until the heroine
// has been brought in, moves and taps are not taken, and its graphics (a loading label and dots)
// show all that time. It stays away while the very first heroine is still to be chosen, when the
// game waits for the player rather than the other way round, and fades out once moves are taken.
class BOpeningBusySign : public engine::Component {
public:
    static constexpr float FadeSeconds = 0.2f;

    std::vector<engine::Ref<engine::Graphic>> graphics;

    // Moves are held back by the opening and no heroine pick is awaited.
    static bool Busy();

protected:
    void Update() override;

private:
    float alpha = -1.0f;
};

}  // namespace game
