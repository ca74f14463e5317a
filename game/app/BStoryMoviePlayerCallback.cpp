#include "game/app/BStoryMoviePlayerCallback.h"

#include "engine/scene/SceneManager.h"
#include "game/core/SceneNames.h"

namespace game {

void BStoryMoviePlayerCallback::onMovieEnded() {
    engine::SceneManager::UnloadUnusedAssets();
    engine::SceneManager::LoadScene(SceneNames::Title);
}

}  // namespace game
