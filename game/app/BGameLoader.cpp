#include "game/app/BGameLoader.h"

#include "game/core/SaveLoadManager.h"

namespace game {

void BGameLoader::Awake() { SaveLoadManager::Load(); }

}  // namespace game
