#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace engine {
class GameObject;
class Renderer;
}  // namespace engine

namespace game {

// Flashes a character white by toggling the "_Blink" flag of its renderers every half period,
// starting at once. It sits on the object it was asked for and is reused by later blinks there;
// stopping, switching the object off or destroying the blinker leaves the flag cleared.
class BCharacterBlinker : public engine::Component {
public:
    // The duration that blinks until Stop.
    static constexpr float UntilStopped = -1.0f;

    // Blinks every renderer under _object for _duration seconds (-1: until stopped), toggling
    // every _periodicity / 2 seconds of game time and reusing the object's blinker. Null when the
    // object has no renderer.
    static BCharacterBlinker* AddBlinkForDuration(engine::GameObject& _object, float _duration, float _periodicity);
    // Stops and clears the flag.
    void Stop();

    bool IsBlinking() const { return blinkRoutine.IsRunning(); }

    // The first renderer under the object: its flag is the one toggled, the others follow it.
    engine::Ref<engine::Renderer> mr;
    float periodicity = 0.0f;
    float duration = 0.0f;
    // Seconds of blinking counted by the toggles so far.
    float timer = 0.0f;

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Begin();
    // Flips the flag and counts half a period; true when the blink is over.
    bool Toggle();
    void SetFlag(bool _on);
    engine::Routine Blink();

    engine::RoutineHandle blinkRoutine;
    // The beat is in its white half.
    bool phaseOn = false;
};

}  // namespace game
