/*
 * Builds the pause overlay and, on a canvas of its own, the HUD button that opens it. The
 * overlay's widgets are made first, AddWired then gives the pause component its pointers, and the
 * click handlers are bound last through a Ref to it. The open button comes after that because it
 * needs the same Ref.
 */
#include "content/ui/PauseOverlayTemplate.h"

#include "content/scenes/SceneKit.h"
#include "content/ui/MenuIcons.h"
#include "content/ui/MenuKit.h"
#include "content/ui/OverlayKit.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "game/ui/BBaseUI.h"
#include "game/ui/BPauseOverlay.h"

namespace content::overlay {

using namespace engine;
using Pause = game::BPauseOverlay;

namespace {
// Under the first-time heroine select and the results, over the HUD.
constexpr int ButtonSortingOrder = 50;
// Higher than the pause button's 50, so the open overlay and its dimmer lie over that button and
// take the taps aimed at it.
constexpr int SortingOrder = 300;
constexpr Vec2 PanelSize{640.0f, 1000.0f};
constexpr float Rim = 8.0f;
constexpr Vec2 WideButton{480.0f, 120.0f};
constexpr float PauseButtonSize = 130.0f;

// Plays a sound and calls the method on the overlay, which is looked up at each click; when Get
// returns null, the click has no effect.
void Bind(Button& _button, const Ref<Pause>& _pause, void (Pause::*_action)(), bool _back = false) {
    _button.onClick.Add([_pause, _action, _back] {
        Pause* pause = _pause.Get();
        if (!pause) return;
        if (_back) game::BBaseUI::PlayButtonBackwardSound();
        else game::BBaseUI::PlayButtonForwardSound();
        (pause->*_action)();
    });
}
}  // namespace

void BuildPauseOverlay(World& _world) {
    GameObject& root = kit::MakeCanvas(_world, "Pause Overlay", SortingOrder).gameObject();
    UIImage* dim = &MakeDimmer(_world, root);

    // Placed from the middle of the screen's right edge, 60 units inwards. The dimmer was made
    // before it, so it stays behind the panel.
    RectTransform& panel = kit::MakeUiObject(_world, root, "Right Panel", {1.0f, 0.5f}, {-60.0f, 0.0f}, PanelSize);
    GameObject& face = panel.gameObject();
    // The framed look is drawn around the panel's centre.
    GameObject& frame = kit::MakeUiObject(_world, face, "Frame", {0.5f, 0.5f}, {}, PanelSize).gameObject();
    MakeFramedPanel(_world, frame, PanelSize, Rim, 48.0f);
    // With the top at 500, the wide buttons are centred at 230, 80 and -70. The step of 150 leaves
    // 30 between buttons 120 high.
    const float top = PanelSize.y / 2.0f;
    MakeTermLabel(_world, frame, "Pause/Header", 72.0f, {0.0f, top - 110.0f}, {PanelSize.x - 60.0f, 120.0f}, Cream).bold = true;
    Button& resume = MakeButton(_world, frame, "Resume Button", "Pause/Resume", {0.0f, top - 270.0f}, WideButton, ConfirmFill);
    Button& restart = MakeButton(_world, frame, "Restart Button", "Pause/Restart", {0.0f, top - 420.0f}, WideButton, HeaderBand);
    Button& quit = MakeButton(_world, frame, "Quit Button", "Pause/Quit", {0.0f, top - 570.0f}, WideButton, HeaderBand);
    // The two icons sit at -110 and 110 and are 130 wide, so 90 units separate them.
    Button& music = menu::MakeIconButton(_world, frame, "Music Button", menuicons::MusicOn(), {0.5f, 0.5f},
                                         {-110.0f, top - 730.0f}, 130.0f);
    Button& sfx = menu::MakeIconButton(_world, frame, "Sound Button", menuicons::SfxOn(), {0.5f, 0.5f},
                                       {110.0f, top - 730.0f}, 130.0f);
    Button& debug = MakeButton(_world, frame, "Debug Button", "Options/Debug", {0.0f, top - 890.0f}, {300.0f, 90.0f}, CancelFill);

    // Wired while the root is off, so the component's Awake already sees the panel, the focus
    // button and the icon sprites. New fields that Awake reads belong in this lambda.
    auto& pause = AddWired<Pause>(root, [&](Pause& _pause) {
        _pause.bg = dim;
        _pause.container = &face;
        _pause.rightPanel = &panel;
        _pause.defaultFocus = &resume;
        _pause.musicButton = &music;
        _pause.sfxButton = &sfx;
        _pause.enabledMusic = menuicons::MusicOn();
        _pause.disabledMusic = menuicons::MusicOff();
        _pause.enabledSfx = menuicons::SfxOn();
        _pause.disabledSfx = menuicons::SfxOff();
    });
    const Ref<Pause> self(&pause);
    // Resuming leaves the overlay, so it alone plays the backward sound.
    Bind(resume, self, &Pause::Resume, true);
    Bind(restart, self, &Pause::Restart);
    Bind(quit, self, &Pause::Quit);
    Bind(music, self, &Pause::ToggleMusicMute);
    Bind(sfx, self, &Pause::ToggleSfxMute);
    Bind(debug, self, &Pause::LaunchDebug);

    // The button is not a child of the overlay's root, so hiding that root leaves it on screen.
    Canvas& hud = kit::MakeCanvas(_world, "Pause Button Canvas", ButtonSortingOrder);
    Button& open = menu::MakeIconButton(_world, hud.gameObject(), "Pause Button", menuicons::PauseIcon(), {1.0f, 1.0f},
                                        {-60.0f, -60.0f}, PauseButtonSize);
    open.onClick.Add([self] {
        if (Pause* overlay = self.Get()) {
            game::BBaseUI::PlayButtonForwardSound();
            // After the arrow, Pause names the component's method and not the type alias of the
            // same name.
            overlay->Pause();
        }
    });
}

}  // namespace content::overlay
