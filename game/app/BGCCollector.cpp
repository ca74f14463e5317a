#include "game/app/BGCCollector.h"

#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"

namespace game {

void BGCCollector::Update() {
    if (FrameCount > 0 && engine::Time::FrameCount() % static_cast<std::uint64_t>(FrameCount) == 0)
        engine::SceneManager::CollectGarbage();
}

}  // namespace game
