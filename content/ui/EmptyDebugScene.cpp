#include "content/ui/EmptyDebugScene.h"

#include "content/scenes/SceneKit.h"
#include "content/ui/LoadingDisplay.h"
#include "content/ui/OverlayKit.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/BEmptySceneDebug.h"

namespace content::overlay {

void BuildEmptyDebugScene(engine::World& _world) {
    kit::MakeCamera(_world, FadeBlack);
    engine::Canvas& canvas = kit::MakeCanvas(_world, "Loading Canvas");
    engine::RectTransform& regular = MakeStretched(_world, canvas.gameObject(), "Regular");
    MakeLoadingDisplay(_world, regular.gameObject(), 1.0f);
    AddWired<game::BEmptySceneDebug>(*_world.CreateObject("Scene Loader"),
                                     [&](game::BEmptySceneDebug& _loader) { _loader.regular = &regular; });
}

}  // namespace content::overlay
