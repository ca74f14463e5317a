#pragma once

#include "game/app/MobileMoviePlayer.h"

namespace game {

// The story movie: when it ends (or is skipped) the title scene follows.
class BStoryMoviePlayerCallback : public MobileMoviePlayer {
protected:
    void onMovieEnded() override;
};

}  // namespace game
