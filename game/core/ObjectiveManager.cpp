#include "game/core/ObjectiveManager.h"

#include "engine/core/Random.h"

namespace game {

ObjectiveManager::ObjectiveManager()
    : NextNarrativeObjectivePercent(FirstNarrativeObjective),
      NextGiftObjectivePercent(static_cast<std::uint32_t>(
          engine::Random::Range(static_cast<float>(minGiftObjectiveDelta), static_cast<float>(maxGiftObjectiveDelta)))) {}

}  // namespace game
