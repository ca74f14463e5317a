#include "game/app/QVPopupAgreementManager.h"

#include "engine/core/Log.h"

namespace game {

void QVPopupAgreementManager::ShowAgreement(Anchor _anchor) {
    engine::Log::Info("The agreement page is not in this build: section {} not shown", static_cast<int>(_anchor));
}

}  // namespace game
