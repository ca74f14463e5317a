#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace engine {

class Button;
class FocusRing;
class FocusScope;
class GameObject;

// Lets a pad or the keyboard work the menus. The top-most focus scope with a button that can be
// pressed has the menu (see FocusScope); one of its buttons has the focus. The d-pad (or the left
// stick) and the arrow keys move the focus to the nearest pressable button in that direction; the
// south button and Enter press the focused button with a tap at its centre, through the pointer
// router like any tap, so whatever a tap obeys holds; the east button is the back key (Escape)
// while a menu is up. In a battle no scope is on, and the pad's buttons stay the battle's.
//
// Pressable means interactable, drawn (no fully faded group above it) and the first thing a tap
// at its centre reaches, so buttons under a dialog's background, hidden or slid off screen are
// never focused. A button in a scroll list counts while the list itself is reachable; the list
// scrolls to show it once it has the focus.
//
// The focus ring shows from the first press of any pad button or of the menu keys (a press that
// brings it only shows where the focus is) and hides when a mouse or finger is used. Each scope
// keeps its last focused button: when a dialog on top closes, the focus goes back to where it was
// below. Runs at the end of the frame, when every overlay has moved; its taps and back presses
// arrive with the next frame.
class FocusNavigator : public WorldSystem {
public:
    explicit FocusNavigator(World& _world) : world(_world) {}

    // Canvas units the ring stands off a button's edge.
    static constexpr float RingMargin = 10.0f;

    void OnPhase(FramePhase _phase) override;

    // The focused button while the ring shows, else null.
    Button* Focused() const;
    bool RingShown() const { return showing; }
    // How many presses of the south button (or Enter) tapped a button so far.
    int Confirms() const { return confirms; }

    // A tap at a screen point (the centre of a button), pressed and released in the next frame
    // through the pointer router like a finger's, for the pad's presses of what lies on screen.
    static void TapAt(Vec2 _screen);
    // This frame's keyboard keys are taken by something else (a key being bound): only the pad's
    // buttons work the menu.
    void IgnoreKeysThisFrame();
    static void Press(const Button& _button);

private:
    struct Menu {
        FocusScope* scope = nullptr;
        std::vector<Button*> buttons;
    };

    Menu FindMenu() const;
    bool Pressable(Button& _button) const;
    // The scope's last focused button, if it can still be pressed; sets chosen as it was then.
    Button* Remembered(const Menu& _menu);
    static Button* Default(const Menu& _menu);
    static Button* Nearest(const Menu& _menu, const Button& _from, Vec2 _direction);
    void Remember(FocusScope& _scope, Button& _button);
    void PlaceRing(Button& _button);
    void HideRing();

    World& world;
    Ref<Button> focus;
    Ref<GameObject> ring;
    struct Memory {
        Ref<FocusScope> scope;
        Ref<Button> button;
        bool chosen = false;
    };
    std::vector<Memory> memory;
    // The player moved the focus to where it is (else it stands on the default, or where it could).
    bool chosen = false;
    bool showing = false;
    // Some scope had a pressable button when last looked at.
    bool hasMenu = false;
    std::uint64_t keysIgnoredFrame = UINT64_MAX;
    int confirms = 0;
};

}  // namespace engine
