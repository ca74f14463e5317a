#include "game/ui/BEmptySceneDebug.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "game/core/SceneNames.h"
#include "game/ui/BScreenFade.h"

namespace game {

namespace {
constexpr float FadeTime = 0.5f;

engine::GameObject* LoadingLabelUnder(const engine::RectTransform& _regular) {
    const engine::Transform& root = _regular.transform();
    if (root.ChildCount() < 1 || root.GetChild(0)->ChildCount() < 2) return nullptr;
    return &root.GetChild(0)->GetChild(1)->gameObject();
}
}  // namespace

void BEmptySceneDebug::GoToScene(std::string_view _scene, bool _stopMusic) {
    nextScene = std::string(_scene);
    const bool showText = _scene != SceneNames::Gameplay;
    BScreenFade::FadeToScene(std::string(SceneNames::Intermediate), showText, FadeTime, _stopMusic);
}

void BEmptySceneDebug::Awake() {
    engine::RectTransform* display = regular.Get();
    engine::GameObject* label = display ? LoadingLabelUnder(*display) : nullptr;
    if (!label) {
        engine::Log::Warning("the loading display of '{}' has no loading label", gameObject().name);
        return;
    }
    label->SetActive(nextScene != SceneNames::Gameplay);
}

void BEmptySceneDebug::Start() {
    engine::SceneManager::UnloadUnusedAssets();
    engine::SceneManager::CollectGarbage();
    const std::string target = std::exchange(nextScene, {});
    if (!target.empty() && engine::SceneManager::LoadScene(target)) return;
    // Opened with nowhere to go (from the command line, or asked for a scene nobody made), the
    // title is the way on rather than a loading screen for ever.
    engine::Log::Warning("the intermediate scene has no scene to load ('{}'); going to the title", target);
    engine::SceneManager::LoadScene(SceneNames::Title);
}

}  // namespace game
