/*
 * Builds the options overlay as one canvas holding a dimmer, drifting motes and three framed
 * panels for options, settings and controls. The widgets come first, then AddWired attaches the
 * overlay component with pointers to them, and only then are the buttons bound, because their
 * handlers need a Ref to that component. Most clicks go through Bind to a method of the overlay.
 * The key rows and the controls reset call the controls panel instead, and the language button
 * switches on a chooser built elsewhere.
 */
#include "content/ui/OptionsOverlayTemplate.h"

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
#include "game/core/ComfortSettings.h"
#include "game/core/ControlBindings.h"
#include "game/ui/BBaseUI.h"
#include "game/ui/BControlsPanel.h"
#include "game/ui/BOptionsAndSettingsOverlay.h"
#include "game/ui/AlignText.h"
#include "game/ui/BOverlayParallax.h"
#include "game/ui/LocalizedText.h"

namespace content::overlay {

using namespace engine;
using Options = game::BOptionsAndSettingsOverlay;

namespace {

constexpr int SortingOrder = 200;
// Positions in the panels count from the panel's centre with y pointing up, so the top edge is at
// 500 and the left edge at -650.
constexpr Vec2 PanelSize{1300.0f, 1000.0f};
constexpr float Rim = 8.0f;
constexpr float HeaderHeight = 140.0f;
constexpr Vec2 WideButton{900.0f, 120.0f};
constexpr Color Mote = Color::Hex(0x1d3a5f);

// A panel that slides: a framed face with a header band and its title.
RectTransform& MakeSlidingPanel(World& _world, GameObject& _parent, const std::string& _name, const std::string& _title) {
    RectTransform& panel = kit::MakeUiObject(_world, _parent, _name, {0.5f, 0.5f}, {}, PanelSize);
    MakeFramedPanel(_world, panel.gameObject(), PanelSize, Rim, 48.0f);
    // The band's top lies 16 below the panel's edge: 500 - 16 - 70 puts its centre at 414, and it
    // spans 344 to 484. MakeHeaderBack and the list tops repeat this sum, so they have to change
    // with it.
    const float headerY = PanelSize.y / 2.0f - 16.0f - HeaderHeight / 2.0f;
    MakePanel(_world, panel.gameObject(), "Header Band", {0.0f, headerY}, {PanelSize.x - 32.0f, HeaderHeight}, HeaderBand, 36.0f);
    MakeTermLabel(_world, panel.gameObject(), _title, 64.0f, {0.0f, headerY}, {PanelSize.x - 300.0f, HeaderHeight}, Cream).bold = true;
    return panel;
}

// Every click of the overlay's buttons plays the forward sound and reaches the live overlay.
void Bind(Button& _button, const Ref<Options>& _options, void (Options::*_action)(), bool _back = false) {
    // The handler holds a Ref and looks the overlay up at each click, so it does nothing once Get
    // returns null. _back picks the backward sound. Moving() is not checked here, unlike in the
    // handlers written out by hand below.
    _button.onClick.Add([_options, _action, _back] {
        Options* options = _options.Get();
        if (!options) return;
        if (_back) game::BBaseUI::PlayButtonBackwardSound();
        else game::BBaseUI::PlayButtonForwardSound();
        (options->*_action)();
    });
}

// The back button in a sliding panel's header.
Button& MakeHeaderBack(World& _world, GameObject& _face, const std::string& _name) {
    // The height is the header band's centre, 414, and the x of -500 leaves 40 between the button
    // and the panel's left edge.
    return MakeButton(_world, _face, _name, "Back", {-PanelSize.x / 2.0f + 150.0f, PanelSize.y / 2.0f - 16.0f - HeaderHeight / 2.0f},
                      {220.0f, 100.0f}, CancelFill);
}

// A switch on the right of a settings row: a button whose label shows the setting's value.
Button& MakeRowSwitch(World& _world, GameObject& _row, const std::string& _name, const std::string& _term, float _x) {
    // This is the same height as the notifications and language buttons get from iconSize - 10, so
    // the controls in the rows match.
    const float height = menu::SettingsList::RowHeight - 30.0f;
    return MakeButton(_world, _row, _name, _term, {_x, 0.0f}, {menu::SettingsList::ControlWidth, height}, HeaderBand);
}

// MakeButton puts the LocalizedText on a child label, not on the button itself, hence the search
// through the children. The pointer lets a component change the term later.
game::LocalizedText* LabelOf(Button& _button) { return _button.gameObject().GetComponentInChildren<game::LocalizedText>(true); }

// The controls: one row per game action with its key, the line that tells what happened, a reset.
RectTransform& BuildControlsPanel(World& _world, GameObject& _root, game::BControlsPanel*& _panel) {
    // This runs before the Options component exists, so the click handlers here cannot capture a
    // Ref to it and ask Options::Instance() at click time instead.
    RectTransform& panel = MakeSlidingPanel(_world, _root, "Controls Panel", "Controls/Header");
    GameObject& face = panel.gameObject();
    // Room for every action's row; the message and the reset share the strip below, side by side.
    const float listTop = PanelSize.y / 2.0f - 16.0f - HeaderHeight - 24.0f, listBottom = -PanelSize.y / 2.0f + 200.0f;
    // The list spans y from 320 down to -300, so it is 620 high and centred at 10. The lower 200
    // units of the panel stay free for the strip.
    menu::SettingsList list(_world, face, {0.0f, (listTop + listBottom) / 2.0f}, {PanelSize.x - 120.0f, listTop - listBottom});
    auto& controls = *face.AddComponent<game::BControlsPanel>();
    const Ref<game::BControlsPanel> self(&controls);
    // The loop index is both the GameAction value and the slot in keyTexts, so actions have to be
    // numbered from 0 to ActionCount - 1 for a label to belong to its action.
    for (std::size_t i = 0; i < game::ControlBindings::ActionCount; ++i) {
        const auto action = static_cast<game::GameAction>(i);
        const std::string id(game::ControlBindings::ActionId(action));
        GameObject& row = list.AddRow(id + " Row", game::ControlBindings::ActionTerm(action));
        // KeyNameTerm is the same term for each row; the key shown has to come from the panel,
        // which gets the row's label through keyTexts.
        Button& key = MakeRowSwitch(_world, row, id + " Key Button", game::BControlsPanel::KeyNameTerm, list.ControlX());
        controls.keyTexts[i] = LabelOf(key);
        // The action is captured by value, so each row keeps its own. A tap while the overlay is
        // moving is dropped before the sound, so the player hears nothing for a tap that does
        // nothing.
        key.onClick.Add([self, action] {
            game::BControlsPanel* panel = self.Get();
            const Options* options = Options::Instance();
            if (!panel || !options || options->Moving()) return;
            game::BBaseUI::PlayButtonForwardSound();
            panel->OnChooseAction(action);
        });
    }
    // The strip's centre is at -404. The message gets 1300 - 120 - 420 - 30 = 730 units and spans
    // x from -590 to 140; the reset spans 170 to 590, which leaves 30 between them and 60 at each
    // side.
    const float stripY = (listBottom - PanelSize.y / 2.0f) / 2.0f - 4.0f, resetWidth = 420.0f;
    const float messageWidth = PanelSize.x - 120.0f - resetWidth - 30.0f;
    UIText& message = MakeTermLabel(_world, face, game::BControlsPanel::HintTerm, 40.0f,
                                    {-PanelSize.x / 2.0f + 60.0f + messageWidth / 2.0f, stripY}, {messageWidth, 160.0f}, Cream);
    message.gameObject().name = "Controls Message";
    // MakeTermLabel returns the UIText, but the panel needs the LocalizedText beside it on the
    // same object to swap the message's term.
    controls.message = message.gameObject().GetComponent<game::LocalizedText>();
    Button& reset = MakeButton(_world, face, "Reset Controls Button", "Controls/Reset",
                               {PanelSize.x / 2.0f - 60.0f - resetWidth / 2.0f, stripY}, {resetWidth, 120.0f}, CancelFill);
    // The same guards as on the key rows apply: no reset without a panel and an overlay, or during
    // a move.
    reset.onClick.Add([self] {
        game::BControlsPanel* panel = self.Get();
        const Options* options = Options::Instance();
        if (!panel || !options || options->Moving()) return;
        game::BBaseUI::PlayButtonForwardSound();
        panel->OnResetDefaults();
    });
    // The transform is the return value, so the component goes back through the reference
    // parameter.
    _panel = &controls;
    return panel;
}

}  // namespace

GameObject& BuildOptionsOverlay(World& _world, GameObject& _languageOverlay) {
    GameObject& root = kit::MakeCanvas(_world, "Options Overlay", SortingOrder).gameObject();
    // The dimmer and the motes are made before the panels so that they lie behind them.
    UIImage* dim = &MakeDimmer(_world, root);
    GameObject& drift = MakeStretched(_world, root, "Parallax").gameObject();
    UIImage& mote = MakePanel(_world, drift, "Mote", {}, {90.0f, 90.0f}, Mote, 0.0f);
    mote.shape = ImageShape::Circle;
    // Wired while the object is off, so that Awake already finds the mote to work from and the two
    // layers, which drift in opposite directions.
    auto& parallax = AddWired<game::BOverlayParallax>(drift, [&](game::BOverlayParallax& _parallax) {
        _parallax.baseImage = &mote;
        _parallax.parallaxLayer = {
            {.Direction = 1, .Count = 6, .SpeedRange = {30.0f, 70.0f}, .SizeRange = {0.4f, 1.0f}},
            {.Direction = -1, .Count = 4, .SpeedRange = {15.0f, 35.0f}, .SizeRange = {1.2f, 2.4f}},
        };
    });

    // The options: settings, credits, rate us, privacy and terms, the developer panel.
    RectTransform& options = MakeSlidingPanel(_world, root, "Options Panel", "Options/Header");
    GameObject& optionsFace = options.gameObject();
    // The first button is centred at 250 and the next ones follow every 150: 100, -50 and -200.
    // With a height of 120 the wide buttons keep 30 between them.
    const float firstY = PanelSize.y / 2.0f - HeaderHeight - 110.0f;
    Button& settings = MakeButton(_world, optionsFace, "Settings Button", "Options/Settings", {0.0f, firstY}, WideButton, ConfirmFill);
    Button& credits = MakeButton(_world, optionsFace, "Credits Button", "Options/Credits", {0.0f, firstY - 150.0f}, WideButton, HeaderBand);
    Button& rateUs = MakeButton(_world, optionsFace, "Rate Us Button", "Options/RateUs", {0.0f, firstY - 300.0f}, WideButton, HeaderBand);
    // Privacy and terms share a line: 440 wide at -230 and 230, they leave a gap of 20 and end at
    // -450 and 450, flush with the wide buttons above.
    Button& privacy = MakeButton(_world, optionsFace, "Privacy Button", "Options/Privacy", {-230.0f, firstY - 450.0f}, {440.0f, 110.0f}, CancelFill);
    Button& terms = MakeButton(_world, optionsFace, "Terms Button", "Options/Terms", {230.0f, firstY - 450.0f}, {440.0f, 110.0f}, CancelFill);
    Button& debug = MakeButton(_world, optionsFace, "Debug Button", "Options/Debug", {0.0f, firstY - 590.0f}, {440.0f, 100.0f}, CancelFill);
    Button& closeOptions = MakeHeaderBack(_world, optionsFace, "Close Options Button");

    // The settings: one row per setting, top to bottom.
    RectTransform& settingsPanel = MakeSlidingPanel(_world, root, "Settings Panel", "Settings/Header");
    GameObject& settingsFace = settingsPanel.gameObject();
    // Under the header band, down to the panel's lower rim.
    const float listTop = PanelSize.y / 2.0f - 16.0f - HeaderHeight - 24.0f, listBottom = -PanelSize.y / 2.0f + 40.0f;
    // The list spans y from 320 to -460, so it is 780 high and centred at -70. It reaches lower
    // than the controls list because no strip follows it.
    menu::SettingsList list(_world, settingsFace, {0.0f, (listTop + listBottom) / 2.0f},
                            {PanelSize.x - 120.0f, listTop - listBottom});
    const float controlX = list.ControlX();
    const float iconSize = menu::SettingsList::RowHeight - 20.0f;
    // The icon and label given to a control here are starting values. The overlay receives the
    // button, its label or both sprites below, so it can show the stored setting instead.
    Button& music = menu::MakeIconButton(_world, list.AddRow("Music Row", "Settings/Music"), "Music Button",
                                         menuicons::MusicOn(), {0.5f, 0.5f}, {controlX, 0.0f}, iconSize);
    Button& sfx = menu::MakeIconButton(_world, list.AddRow("Sound Row", "Settings/Sound"), "Sound Button",
                                       menuicons::SfxOn(), {0.5f, 0.5f}, {controlX, 0.0f}, iconSize);
    Button& notifications = MakeButton(_world, list.AddRow("Notifications Row", "Settings/Notifications"),
                                       "Notifications Button", "Options/NotificationsOn", {controlX, 0.0f},
                                       {menu::SettingsList::ControlWidth, iconSize - 10.0f}, HeaderBand);
    Button& language = MakeButton(_world, list.AddRow("Language Row", "Settings/Language"), "Language Button",
                                  "LanguageName", {controlX, 0.0f}, {menu::SettingsList::ControlWidth, iconSize - 10.0f}, HeaderBand);
    // Controls and reset are whole-row buttons from AddButtonRow, as they start an action and have
    // no value to show at the right.
    Button& controlsRow = list.AddButtonRow("Controls Button", "Settings/Controls", HeaderBand);
    Button& flashing = MakeRowSwitch(_world, list.AddRow("Flashing Row", "Settings/Flashing"), "Flashing Button",
                                     game::ComfortSettings::FlashingTerm(), controlX);
    Button& shake = MakeRowSwitch(_world, list.AddRow("Shake Row", "Settings/Shake"), "Shake Button",
                                  game::ComfortSettings::ShakeTerm(), controlX);
    Button& reset = list.AddButtonRow("Reset Button", "Settings/ResetData", CancelFill);
    Button& closeSettings = MakeHeaderBack(_world, settingsFace, "Close Settings Button");

    // The language chooser sits off to the right with the panels until the language row opens it.
    RectTransform& languageSlot = kit::MakeUiObject(_world, root, "Language Panel", {0.5f, 0.5f}, {}, {10.0f, 10.0f});

    // Set by the call below and then passed to the overlay, so that call has to come before the
    // wiring.
    game::BControlsPanel* controlsPanel = nullptr;
    RectTransform& controls = BuildControlsPanel(_world, root, controlsPanel);
    Button& closeControls = MakeHeaderBack(_world, controls.gameObject(), "Close Controls Button");

    // Everything the overlay points to has to be built by now, because its Awake may run as soon
    // as AddWired switches the root back on. A field that is added to Options and needed in Awake
    // belongs in this lambda.
    auto& overlay = AddWired<Options>(root, [&](Options& _options) {
        _options.bg = dim;
        _options.container = &optionsFace;
        _options.optionsOverlay = &options;
        _options.settingsOverlay = &settingsPanel;
        // This is the small placeholder rect, not the _languageOverlay parameter; the chooser
        // itself is reached only through the language button's handler.
        _options.languageOverlay = &languageSlot;
        _options.controlsOverlay = &controls;
        _options.controlsPanel = controlsPanel;
        _options.flashingText = LabelOf(flashing);
        _options.shakeText = LabelOf(shake);
        _options.musicButton = &music;
        _options.sfxButton = &sfx;
        // Both states of each icon are handed over, because the buttons were created with the
        // enabled picture only.
        _options.enabledMusic = menuicons::MusicOn();
        _options.disabledMusic = menuicons::MusicOff();
        _options.enabledSfx = menuicons::SfxOn();
        _options.disabledSfx = menuicons::SfxOff();
        _options.notificationTexts = {
            notifications.gameObject().GetComponentInChildren<game::LocalizedText>(true)};
        // Read from the canvas and not written as a constant, so it follows the canvas's reference
        // resolution.
        _options.canvasWidth = root.GetComponent<Canvas>()->referenceResolution.x;
        _options.parallax = &parallax;
    });
    // The handlers copy this Ref and not the reference, so a click can test whether the overlay is
    // still there.
    const Ref<Options> self(&overlay);
    Bind(settings, self, &Options::OnSettings);
    Bind(credits, self, &Options::OnCredits);
    Bind(rateUs, self, &Options::OnRateUs);
    Bind(privacy, self, &Options::OnPrivacyPolicy);
    Bind(terms, self, &Options::OnTermsOfUse);
    Bind(debug, self, &Options::OnDebug);
    // The three close buttons pass true and so play the backward sound; the others keep the
    // forward one.
    Bind(closeOptions, self, &Options::OnCloseOptions, true);
    Bind(music, self, &Options::OnToggleMusicMute);
    Bind(sfx, self, &Options::OnToggleSfxMute);
    Bind(notifications, self, &Options::OnNotifications);
    Bind(reset, self, &Options::OnResetData);
    Bind(controlsRow, self, &Options::OnControls);
    Bind(flashing, self, &Options::OnToggleReducedFlashing);
    Bind(shake, self, &Options::OnCycleShake);
    Bind(closeControls, self, &Options::OnCloseControls, true);
    Bind(closeSettings, self, &Options::OnCloseSettings, true);
    const Ref<GameObject> chooser(&_languageOverlay);
    // Not done with Bind, because it acts on the chooser instead of calling an overlay method.
    // Both objects are looked up at click time, and a missing one, or a move in progress, ends the
    // handler before the sound.
    language.onClick.Add([self, chooser] {
        const Options* options = self.Get();
        GameObject* languageOverlay = chooser.Get();
        if (!options || options->Moving() || !languageOverlay) return;
        game::BBaseUI::PlayButtonForwardSound();
        languageOverlay->SetActive(true);
    });
    return root;
}

}  // namespace content::overlay
