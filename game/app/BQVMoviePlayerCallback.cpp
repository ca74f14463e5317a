#include "game/app/BQVMoviePlayerCallback.h"

#include "game/app/BBootupFlowManager.h"

namespace game {

void BQVMoviePlayerCallback::onMovieEnded() {
    if (BBootupFlowManager* flow = BFManager.Get()) flow->MovieEnded();
}

void BQVMoviePlayerCallback::onSkipRequested() {
    if (BBootupFlowManager* flow = BFManager.Get()) flow->SkipToNext();
    else Skip();
}

}  // namespace game
