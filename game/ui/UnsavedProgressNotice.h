#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace game {

// A small banner at the bottom of the screen, over every scene, shown while the save store cannot keep
// what is saved (it could only be opened for reading, the disk is full, or no store could be
// opened at all): the player learns that progress made meanwhile is lost when the game ends. It
// hides again by itself once saves reach the disk.
class UnsavedProgressNotice : public engine::Component {
public:
    static constexpr std::string_view TemplatePath = "Prefabs/UI/UnsavedProgressNotice";
    static constexpr std::string_view Term = "Save/ProgressNotKept";

    // The banner's object, shown and hidden as the store's state asks.
    engine::Ref<engine::GameObject> banner;

    // Makes the notice from its template, kept across scene loads; once per world.
    static void Install();

protected:
    void Update() override;
};

}  // namespace game
