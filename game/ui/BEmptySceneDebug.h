#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
}

namespace game {

// The intermediate scene every change between the main scenes passes through: it shows a loading
// display for one frame, frees what the last scene left behind and loads the destination.
class BEmptySceneDebug : public engine::Component {
public:
    // The scene to load once the intermediate scene is up; empty otherwise.
    static inline std::string nextScene;

    // Root of the loading display; the second child of its first child is the loading label.
    // Set before the component is first activated.
    engine::Ref<engine::RectTransform> regular;

    // The one way the menus change scene: fade to black over 0.5 s (the loading label shown
    // unless the destination is the gameplay scene), pass the intermediate scene, load _scene.
    static void GoToScene(std::string_view _scene, bool _stopMusic);

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace game
