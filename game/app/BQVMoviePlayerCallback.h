#pragma once

#include "engine/core/Ref.h"
#include "game/app/MobileMoviePlayer.h"

namespace game {

class BBootupFlowManager;

// The broadcaster's intro movie of the boot scene: when it ends the first splash follows; a tap or
// key during it skips like the skip button.
class BQVMoviePlayerCallback : public MobileMoviePlayer {
public:
    engine::Ref<BBootupFlowManager> BFManager;

protected:
    void onMovieEnded() override;
    void onSkipRequested() override;
};

}  // namespace game
