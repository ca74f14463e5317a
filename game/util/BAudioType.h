#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

namespace engine {
class GameObject;
}

namespace game {

// The two kinds of sound, each with its own mute switch.
enum class AudioType { Music = 0, Sfx = 1 };

// "Music" or "Sfx".
std::string_view AudioTypeName(AudioType _type);

// Marks a sound object with its kind, so a mute switch can find every sound it applies to. It also
// keeps a one-shot's object only as long as its clip lasts.
class BAudioType : public engine::Component {
public:
    AudioType Type = AudioType::Sfx;

    // Destroys this sound object once _seconds of real time have passed (also while the game is
    // paused); asking again starts the count anew.
    void DestroyAfterRealtime(double _seconds);

private:
    static engine::Routine DestroyLater(engine::Ref<engine::GameObject> _object, double _seconds);

    engine::RoutineHandle expiry;
};

}  // namespace game
