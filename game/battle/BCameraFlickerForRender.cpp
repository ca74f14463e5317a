#include "game/battle/BCameraFlickerForRender.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera2D.h"

namespace game {

void BCameraFlickerForRender::Start() {
    if (!cam) cam = gameObject().GetComponent<engine::Camera2D>();
    engine::Camera2D* camera = cam.Get();
    if (!camera) return;
    const engine::Ref<engine::GameObject> object(&camera->gameObject());
    object->SetActive(false);
    // Not a routine of ours: switching the camera's object off may well switch us off too.
    GetWorld().RunNextFrame([object] {
        if (engine::GameObject* o = object.Get()) o->SetActive(true);
    });
}

}  // namespace game
