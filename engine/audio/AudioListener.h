#pragma once

#include "engine/core/Component.h"

namespace engine {

// Where positional sounds are heard from: the audio system moves the backend's listener to this
// object every frame. The game puts one on the camera; with several, the first active one counts.
class AudioListener final : public Component {
public:
    // Drawn, hit or read by others: nothing to do every frame.
    bool UpdatesEveryFrame() const override { return false; }

protected:
    void Awake() override;
};

}  // namespace engine
