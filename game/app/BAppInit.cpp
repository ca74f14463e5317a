#include "game/app/BAppInit.h"

#include "engine/time/FrameRate.h"

namespace game {

void BAppInit::Start() { engine::FrameRate::SetTarget(TargetFrameRate); }

}  // namespace game
