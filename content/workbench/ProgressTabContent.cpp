/*
 * Builds the progress tab inside a given content object, plus a promotion dialog on a canvas of
 * its own. Every widget is created first; then their pointers are handed to one BProgressTab
 * component, and the three buttons are bound to its methods. The order matters: the dialog must
 * exist before the tab is wired, because the tab takes the dialog's root, backing, content and
 * text component. No progress figures are computed here; labels start with terms or placeholders.
 */
#include <string>

#include "content/audio/SoundPaths.h"
#include "content/scenes/SceneKit.h"
#include "content/ui/OverlayKit.h"
#include "content/workbench/WorkbenchContent.h"
#include "engine/audio/AudioClips.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "game/ui/LocalizedText.h"
#include "game/workbench/BProgressTab.h"
#include "game/workbench/BPromoteDialogText.h"

namespace content::workbench {

using namespace engine;

namespace {

// Lower than the purchase dialog's 40 and the flash's 60 in WorkbenchDialogs.cpp, so both of those
// cover this dialog when they show together.
constexpr int DialogSortingOrder = 30;
constexpr Vec2 BarSize{820.0f, 56.0f};
constexpr float BarY = 150.0f;
constexpr float PromoteY = 20.0f;
constexpr Vec2 PromoteSize{400.0f, 120.0f};
// The panel is 300 high and centred on its position, so it spans -400 to -100. That clears the
// promote button, which ends at -40, and stays within the content's lower edge at -430.
constexpr float StatsY = -250.0f;
constexpr Vec2 StatsSize{900.0f, 300.0f};
constexpr Vec2 DialogSize{1150.0f, 720.0f};
constexpr Color BarTrack = Color::Hex(0x0b1424);
constexpr Color BarFill = Color::Hex(0xffc933);

// Finds the LocalizedText on the label's own object. It suits labels made by MakeTermLabel;
// MakeText labels show plain text instead of a term.
game::LocalizedText* TextOf(UIText& _label) { return _label.gameObject().GetComponent<game::LocalizedText>(); }

// Stacks rim, track and fill under one object and puts the Slider on that parent. The rim is 12
// units larger than the bar, so 6 show on each side, and its corner radius of 28 + 6 = 34 keeps
// its curve parallel to the track's.
Slider& MakeBar(World& _world, GameObject& _parent) {
    RectTransform& rect = kit::MakeUiObject(_world, _parent, "Experience Bar", {0.5f, 0.5f}, {0.0f, BarY}, BarSize);
    overlay::MakePanel(_world, rect.gameObject(), "Rim", {}, BarSize + Vec2{12.0f, 12.0f}, overlay::PanelRim, BarSize.y / 2.0f + 6.0f);
    overlay::MakePanel(_world, rect.gameObject(), "Track", {}, BarSize, BarTrack, BarSize.y / 2.0f);
    RectTransform& fill = overlay::MakeStretched(_world, rect.gameObject(), "Fill");
    UIImage* image = fill.gameObject().AddComponent<UIImage>();
    image->shape = ImageShape::RoundedRectangle;
    // Half the height of 56 gives a radius of 28, so the fill has the same half-round ends as the
    // track.
    image->cornerRadius = BarSize.y / 2.0f;
    image->color = BarFill;
    image->raycastTarget = false;
    Slider* slider = rect.gameObject().AddComponent<Slider>();
    // The slider works on this rect to show its value, so the fill must be a child of the bar and
    // not of the content.
    slider->fillRect = &fill;
    // Shows progress; the player does not drag it.
    slider->interactable = false;
    return *slider;
}

// Carries the dialog's parts from MakePromoteDialog to the tab's wiring. The pointers refer to
// objects living in the world; the struct frees nothing.
struct Dialog {
    GameObject* root = nullptr;
    UIImage* backing = nullptr;
    RectTransform* content = nullptr;
    Button* confirm = nullptr;
    Button* cancel = nullptr;
    game::BPromoteDialogText* texts = nullptr;
};

Dialog MakePromoteDialog(World& _world) {
    Dialog dialog;
    GameObject& root = kit::MakeCanvas(_world, "PromoteDialog", DialogSortingOrder).gameObject();
    dialog.root = &root;
    dialog.backing = overlay::MakeStretched(_world, root, "Backing").gameObject().AddComponent<UIImage>();
    // Has the dimmer's colour but no opacity yet, so the backing stays invisible until its alpha
    // is raised.
    dialog.backing->color = overlay::Dim.WithAlpha(0.0f);
    // Transparent or not, the backing takes pointer hits while it is active, which keeps clicks
    // from reaching the workbench below.
    dialog.backing->raycastTarget = true;
    RectTransform& content = kit::MakeUiObject(_world, root, "Content", {0.5f, 0.5f}, {}, DialogSize);
    dialog.content = &content;
    overlay::MakeFramedPanel(_world, content.gameObject(), DialogSize, 8.0f, 48.0f);
    overlay::MakeTermLabel(_world, content.gameObject(), "Upgrade/Promote/Header", 68.0f, {0.0f, 270.0f}, {DialogSize.x - 80.0f, 100.0f},
                           overlay::Cream)
        .bold = true;
    overlay::MakeTermLabel(_world, content.gameObject(), "Upgrade/Promote/Body", 38.0f, {0.0f, 150.0f}, {DialogSize.x - 120.0f, 130.0f},
                           Color::Hex(0xff9a8a));
    // This label and the next have no term of their own. Their LocalizedText components go to
    // BPromoteDialogText below, together with the terms to choose from.
    UIText& body2 = overlay::MakeTermLabel(_world, content.gameObject(), "", 40.0f, {0.0f, 30.0f}, {DialogSize.x - 120.0f, 100.0f},
                                           overlay::BodyText);
    UIText& body3 = overlay::MakeTermLabel(_world, content.gameObject(), "", 40.0f, {0.0f, -80.0f}, {DialogSize.x - 120.0f, 100.0f},
                                           Good);
    body3.bold = true;
    // Confirm spans 20 to 380 and cancel -360 to -40, which leaves a gap of 60 between them.
    // Widening either button means moving it too.
    dialog.confirm = &overlay::MakeButton(_world, content.gameObject(), "Promote", "Upgrade/Promote/Confirm", {200.0f, -250.0f},
                                          {360.0f, 120.0f}, overlay::ConfirmFill);
    dialog.cancel = &overlay::MakeButton(_world, content.gameObject(), "Cancel", "Upgrade/Cancel", {-200.0f, -250.0f}, {320.0f, 120.0f},
                                         overlay::CancelFill);
    // The lambda captures local references, so it is only valid while this function runs and must
    // not be stored.
    dialog.texts = &overlay::AddWired<game::BPromoteDialogText>(content.gameObject(), [&](game::BPromoteDialogText& _texts) {
        _texts.body2 = TextOf(body2);
        _texts.body3 = TextOf(body3);
        // The two lists run in step, Tier1 with Perk1 and Tier2 with Perk2, so a further tier
        // needs an entry in both.
        _texts.promotions = {"Upgrade/Promote/Tier1", "Upgrade/Promote/Tier2"};
        _texts.perks = {"Upgrade/Promote/Perk1", "Upgrade/Promote/Perk2"};
    });
    return dialog;
}

}  // namespace

void BuildProgressTab(World& _world, GameObject& _content) {
    UIText& level = overlay::MakeTermLabel(_world, _content, "Upgrade/Progress/Level", 76.0f, {0.0f, 330.0f}, {ContentSize.x - 80.0f, 110.0f},
                                           overlay::Cream);
    level.bold = true;
    // The dash is a placeholder; the tab receives this label's LocalizedText as promotionTierText.
    UIText& tier = overlay::MakeTermLabel(_world, _content, "-", 40.0f, {0.0f, 240.0f}, {ContentSize.x - 80.0f, 70.0f}, Good);
    Slider& bar = MakeBar(_world, _content);
    Button& promote = overlay::MakeButton(_world, _content, "Promote Button", "Upgrade/Promote/Button", {0.0f, PromoteY}, PromoteSize,
                                          Good);
    RectTransform& stats = kit::MakeUiObject(_world, _content, "Statistics", {0.5f, 0.5f}, {0.0f, StatsY}, StatsSize);
    overlay::MakePanel(_world, stats.gameObject(), "Backing", {}, StatsSize, Color::Hex(0x1d3558), 36.0f);
    UIText& numbers = overlay::MakeTermLabel(_world, stats.gameObject(), "Upgrade/Progress/Statistics", 42.0f, {}, StatsSize - Vec2{60.0f, 30.0f},
                                             overlay::BodyText);
    numbers.lineSpacing = 1.15f;

    const Dialog dialog = MakePromoteDialog(_world);
    game::BProgressTab& tab = overlay::AddWired<game::BProgressTab>(_content, [&](game::BProgressTab& _tab) {
        _tab.powerLevelSlider = &bar;
        _tab.promotionTierText = TextOf(tier);
        _tab.levelTerm = "Upgrade/Progress/Tier";
        _tab.levelText = TextOf(level);
        _tab.localizationParamsManager = TextOf(numbers);
        _tab.promoteButton = &promote;
        _tab.confirm = dialog.root;
        _tab.confirmBacking = dialog.backing;
        _tab.confirmContent = dialog.content;
        _tab.dialogText = dialog.texts;
        _tab.rankUpSound = AudioClips::Find(SoundPaths::NewBestSting);
        _tab.statsParent = &stats;
    });
    // The buttons may outlive the tab component, so the handlers keep a Ref and not a plain
    // pointer. When Get() gives null, the click does nothing.
    const Ref<game::BProgressTab> self(&tab);
    const auto bind = [&self](Button& _button, void (game::BProgressTab::*_action)()) {
        // The inner lambda copies self and _action. Capturing them by reference would leave the
        // handler dangling once this function returns.
        _button.onClick.Add([self, _action] {
            if (game::BProgressTab* live = self.Get()) (live->*_action)();
        });
    };
    // One button opens the dialog, and the dialog's own two either promote or close it; all three
    // act on the same tab.
    bind(promote, &game::BProgressTab::LaunchPromoteDialog);
    bind(*dialog.confirm, &game::BProgressTab::Promote);
    bind(*dialog.cancel, &game::BProgressTab::ClosePromoteDialog);
}

}  // namespace content::workbench
