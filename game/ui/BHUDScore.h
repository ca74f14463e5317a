#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class UIText;
}

namespace game {

// The HUD's run score: the score as a plain number, punched bigger on every change.
class BHUDScore : public engine::Component {
public:
    static constexpr float PunchSize = 0.2f;
    static constexpr float PunchTime = 0.2f;

    engine::Ref<engine::UIText> scoreText;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Show(std::uint32_t _score);

    engine::ScopedConnection scoreChanged;
};

}  // namespace game
