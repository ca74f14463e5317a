/*
 * Builds the battle head-up display in code as a tree of UI objects and registers that builder as
 * a template. BuildBattleHud makes the root and its canvas, then builds the groups inside the
 * callback of overlay::AddWired, which stores pointers to the finished pieces in the fields of the
 * BPlayerInput it is given. Small helpers place rectangles and add images, and larger ones compose
 * them into bars and round buttons. The order in which children are made matters: later siblings
 * draw over earlier ones, and a bar's parts keep fixed child positions.
 */
#include "content/battle/BattleHud.h"

#include <memory>
#include <string>
#include <tuple>

#include "content/battle/BattleHudArt.h"
#include "content/battle/HudWidgets.h"
#include "content/scenes/SceneKit.h"
#include "content/ui/OverlayKit.h"
#include "engine/core/World.h"
#include "engine/render/Image.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "game/battle/BPlayerInput.h"
#include "game/ui/LocalizedText.h"

namespace content {

using namespace engine;

namespace {

// Anchors are fractions of the parent with y growing upward, so the top left is {0, 1}. Positions
// from a top anchor are therefore negative going down, and those from a right anchor negative
// going left.
constexpr Vec2 Centre{0.5f, 0.5f};
constexpr Vec2 TopLeft{0.0f, 1.0f};
constexpr Vec2 BottomRight{1.0f, 0.0f};

// Rows and groups: the height each one slides by.
constexpr float TopRowHeight = 200.0f;
constexpr float BottomRowHeight = 200.0f;
constexpr float NavGroupHeight = 190.0f;
constexpr float BattleGroupHeight = 460.0f;

// The run timer's pill sits at the top left (360 x 104 around 230, -80): the bars go under it and
// the heroine portrait beside it.
constexpr Vec2 HealthUiPosition{48.0f, -165.0f};
constexpr Vec2 HealthUiSize{1300.0f, 110.0f};
// Both bars are placed by the middle of their left edge, measured from the top of the Health UI.
// The health bar spans -6 to -50, or 0 to -56 with its rim; the stamina bar spans -67 to -93, or
// -61 to -99 with its rim. That leaves 5 units between the frames and keeps both inside the 110
// height.
constexpr float BarX = 72.0f;
constexpr Vec2 HealthBarSize{450.0f, 44.0f};
constexpr float HealthBarY = -28.0f;
constexpr Vec2 StaminaBarSize{360.0f, 26.0f};
constexpr float StaminaBarY = -80.0f;
// The rim grows outward from the bar's own size and the inset shrinks inward from it, so the
// 44-high health bar has a 56-high frame and a 36-high fill.
constexpr float BarRim = 6.0f;
constexpr float BarInset = 4.0f;
// The pill's right edge is at 230 + 180 = 410, so this point lies 60 units to the right of it,
// level with its middle.
constexpr Vec2 TimerPointerPosition{470.0f, -80.0f};


// Button positions are centres measured from the bottom right corner. The attack circle reaches
// from 370 to 90 units left of the edge and the block circle from 650 to 440, so 70 units stay
// free between them horizontally.
constexpr Vec2 AttackPosition{-230.0f, 220.0f};
constexpr float AttackSize = 280.0f;
constexpr float AttackGlowSize = 440.0f;
constexpr Vec2 BlockPosition{-545.0f, 160.0f};
constexpr float BlockSize = 210.0f;

constexpr Color BarBack = Color::Hex(0x0d1424, 0.88f);
constexpr Color BarRimColor = Color::Hex(0x3d6e9e);
constexpr Color BackingFill = Color::Hex(0xfff4d6, 0.9f);
// The health fill's variants: low, middling and the heroine's own.
constexpr Color HealthVariants[] = {Color::Hex(0xe5484d), Color::Hex(0xf5a524), Color::Hex(0x4fd16a)};
// An index into HealthVariants; MakeHealthUi leaves only this face active.
constexpr int HeroineVariant = 2;
constexpr Color StaminaFill = Color::Hex(0xffc933);

constexpr Color AttackFace = Color::Hex(0xf26b3a);
constexpr Color AttackLip = Color::Hex(0x7a2a12);
constexpr Color AttackGlowColor = Color::Hex(0xb8f6ff, 0.95f);
constexpr Color LessonGlowColor = Color::Hex(0xfff4b0, 0.0f);
// A lesson glow spreads this far beyond its button.
constexpr float LessonGlowScale = 1.5f;
constexpr Color BlockFace = Color::Hex(0x3a8fd6);
constexpr Color BlockLip = Color::Hex(0x123a63);

using ImagePtr = std::shared_ptr<const Image>;

// The position says where the pivot goes relative to the anchor, so the same _position with
// another _pivot shifts the rectangle. Bars use a left-middle pivot to grow rightward from a fixed
// edge, while icons use their centre.
RectTransform& Ui(World& _world, GameObject& _parent, const std::string& _name, Vec2 _anchor, Vec2 _pivot,
                  Vec2 _position, Vec2 _size) {
    RectTransform& rect = kit::MakeUiObject(_world, _parent, _name, _anchor, _position, _size);
    rect.pivot = _pivot;
    return rect;
}

// A full-width strip along the top (_top) or bottom edge, _height tall, drawing nothing.
RectTransform& Row(World& _world, GameObject& _parent, const std::string& _name, bool _top, float _height) {
    // The size is added to the span between the anchors. Horizontally they run from 0 to 1, so a
    // width of 0 gives the parent's full width; vertically they coincide, so _height is used as it
    // is. The pivot lies on the same edge, which makes the row extend inward.
    RectTransform& rect = kit::MakeUiObject(_world, _parent, _name, Centre, {}, {0.0f, _height});
    rect.anchorMin = {0.0f, _top ? 1.0f : 0.0f};
    rect.anchorMax = {1.0f, _top ? 1.0f : 0.0f};
    rect.pivot = {0.5f, _top ? 1.0f : 0.0f};
    return rect;
}

// Adds an image to an object that already exists. Touches are switched off here so that decoration
// cannot intercept those meant for a button; MakeRoundButton turns them back on for its lip.
UIImage& Picture(GameObject& _object, ImageShape _shape, Color _color, ImagePtr _sprite = nullptr) {
    UIImage* image = _object.AddComponent<UIImage>();
    image->shape = _shape;
    image->color = _color;
    image->sprite = std::move(_sprite);
    image->raycastTarget = false;
    return *image;
}

// The new child is centred on its parent. Callers that need another corner overwrite the anchors
// and position afterwards through the returned image.
UIImage& Decor(World& _world, GameObject& _parent, const std::string& _name, Vec2 _position, Vec2 _size,
               ImageShape _shape, Color _color, ImagePtr _sprite = nullptr) {
    RectTransform& rect = kit::MakeUiObject(_world, _parent, _name, Centre, _position, _size);
    return Picture(rect.gameObject(), _shape, _color, std::move(_sprite));
}

// Fills its parent, grown (positive) or shrunk (negative) by _grow on every side.
RectTransform& Filling(World& _world, GameObject& _parent, const std::string& _name, float _grow) {
    RectTransform& rect = overlay::MakeStretched(_world, _parent, _name);
    // The change is shared by both sides, hence the doubling: a rim of 6 adds 12 to each dimension
    // and turns 450 x 44 into 462 x 56.
    rect.sizeDelta = {_grow * 2.0f, _grow * 2.0f};
    return rect;
}

// A radius of half the height makes the ends semicircles. The height has to be passed in because
// these rectangles are stretched, so their own size fields hold only the difference from the
// parent.
UIImage& BarShape(UIImage& _image, float _height) {
    _image.shape = ImageShape::RoundedRectangle;
    _image.cornerRadius = _height * 0.5f;
    return _image;
}

// A bar that shows a value and cannot be dragged: the slider's own object draws nothing.
Slider& MakeBarSlider(GameObject& _object) {
    // The bar starts full, and the value is set without raising a change event while the display
    // is still being built.
    Slider* slider = _object.AddComponent<Slider>();
    slider->interactable = false;
    slider->SetValueWithoutNotify(1.0f);
    return *slider;
}

// The "Fill Area" of a bar with its fill rectangle.
RectTransform& MakeFillArea(World& _world, GameObject& _bar, Slider& _slider) {
    // The slider drives the fill rather than the area, so even a full bar keeps its inset. The
    // fill is returned undrawn: the backing puts a picture straight on it, while the main bars
    // hang faces under it.
    RectTransform& area = Filling(_world, _bar, "Fill Area", -BarInset);
    RectTransform& fill = overlay::MakeStretched(_world, area.gameObject(), "Fill");
    _slider.fillRect = &fill;
    return fill;
}

// Children in this order: 0 the frame behind everything, 1 the backing bar (the trail a loss
// leaves, drawn under the fill), 2 the "Fill Area".
Slider& MakeBar(World& _world, GameObject& _parent, const std::string& _name, float _y, Vec2 _size) {
    // Only children 0 and 1 are made here. The caller has to add the "Fill Area" to the returned
    // slider before any other child, as MakeHealthUi does, or the order above no longer holds.
    RectTransform& rect = Ui(_world, _parent, _name, TopLeft, {0.0f, 0.5f}, {BarX, _y}, _size);
    Slider& slider = MakeBarSlider(rect.gameObject());

    RectTransform& frame = Filling(_world, rect.gameObject(), "Frame", BarRim);
    BarShape(Picture(frame.gameObject(), ImageShape::RoundedRectangle, BarRimColor), _size.y + BarRim * 2.0f);
    // Three units smaller than the frame on each side, which leaves a rim line that wide. It is a
    // child of the frame, not of the bar, so it takes no place in the bar's child order.
    RectTransform& back = Filling(_world, frame.gameObject(), "Back", -3.0f);
    BarShape(Picture(back.gameObject(), ImageShape::RoundedRectangle, BarBack), _size.y + BarRim * 2.0f - 6.0f);

    // The backing is a slider of its own with its own fill, so its value can differ from the main
    // bar's and show the trail.
    RectTransform& backingRect = overlay::MakeStretched(_world, rect.gameObject(), "Backing");
    Slider& backing = MakeBarSlider(backingRect.gameObject());
    RectTransform& backingFill = MakeFillArea(_world, backingRect.gameObject(), backing);
    BarShape(Picture(backingFill.gameObject(), ImageShape::RoundedRectangle, BackingFill), _size.y - BarInset * 2.0f);
    return slider;
}

// The face is stretched over the fill and so follows its width as the value changes. The colour
// tints the grey sheen picture.
UIImage& MakeFillFace(World& _world, GameObject& _fill, const std::string& _name, Color _color, float _height) {
    RectTransform& rect = overlay::MakeStretched(_world, _fill, _name);
    return BarShape(Picture(rect.gameObject(), ImageShape::RoundedRectangle, _color, battlehud::Sheen()), _height);
}

GameObject& MakeHealthUi(World& _world, GameObject& _root, game::BPlayerInput& _input) {
    RectTransform& ui = Ui(_world, _root, "Health UI", TopLeft, TopLeft, HealthUiPosition, HealthUiSize);

    Slider& health = MakeBar(_world, ui.gameObject(), "Health Bar", HealthBarY, HealthBarSize);
    RectTransform& healthFill = MakeFillArea(_world, health.gameObject(), health);
    // The three faces lie on top of each other in the same fill, and only one is active. Changing
    // the bar's colour is thus a matter of switching objects, with no rebuilding.
    for (int variant = 0; variant < 3; ++variant) {
        UIImage& face = MakeFillFace(_world, healthFill.gameObject(), "Variant " + std::to_string(variant),
                                     HealthVariants[variant], HealthBarSize.y - BarInset * 2.0f);
        face.gameObject().SetActive(variant == HeroineVariant);
    }

    Slider& stamina = MakeBar(_world, ui.gameObject(), "Stamina Bar", StaminaBarY, StaminaBarSize);
    RectTransform& staminaFill = MakeFillArea(_world, stamina.gameObject(), stamina);
    MakeFillFace(_world, staminaFill.gameObject(), "Face", StaminaFill, StaminaBarSize.y - BarInset * 2.0f);
    // The hand points at the bar's end, whatever width the heroine gives it.
    RectTransform& pointer = Ui(_world, stamina.gameObject(), "Stamina Pointer", {1.0f, 0.5f}, Centre, {70.0f, 0.0f},
                                {10.0f, 10.0f});
    _input.staminaPointerLocation = &pointer.gameObject();

    // The icons come after the bars so that they draw over them: the heart's box runs from 0 to
    // 68, while the health frame already begins at 72 - 6 = 66.
    Picture(Ui(_world, ui.gameObject(), "Health Icon", TopLeft, Centre, {34.0f, HealthBarY}, {68.0f, 68.0f}).gameObject(),
            ImageShape::Rectangle, Color::White(), battlehud::HeartIcon());
    Picture(Ui(_world, ui.gameObject(), "Stamina Icon", TopLeft, Centre, {34.0f, StaminaBarY}, {50.0f, 50.0f}).gameObject(),
            ImageShape::Rectangle, Color::White(), battlehud::BoltIcon());
    return ui.gameObject();
}

// The size is the lip's diameter; MakeRoundButton derives the face, rim, icon and offsets from it
// as fractions, so a button scales as a whole.
struct RoundButtonLook {
    float size;
    Color face;
    Color lip;
    ImagePtr icon;
};

// A round button standing on a darker lip: the lip circle takes the touches, the face shows the
// pressed and switched-off looks, an icon sits in the upper half above the label.
Button& MakeRoundButton(World& _world, GameObject& _parent, const std::string& _name, Vec2 _anchor, Vec2 _position,
                        const RoundButtonLook& _look) {
    RectTransform& rect = kit::MakeUiObject(_world, _parent, _name, _anchor, _position, {_look.size, _look.size});
    rect.pivot = Centre;
    UIImage& lip = Picture(rect.gameObject(), ImageShape::Circle, _look.lip);
    lip.raycastTarget = true;

    // For a size of 280 the face is 263.2 across and raised by 8.4. Its top then meets the lip's
    // top at 140, while at the bottom 16.8 units of lip stay visible, which gives the button its
    // thickness.
    const float lift = _look.size * 0.03f;
    const Vec2 faceSize{_look.size * 0.94f, _look.size * 0.94f};
    UIImage& face = Decor(_world, rect.gameObject(), "Face", {0.0f, lift}, faceSize, ImageShape::Circle, _look.face,
                          battlehud::Sheen());
    UIImage& rim = Decor(_world, rect.gameObject(), "Rim", {0.0f, lift}, faceSize, ImageShape::Ring,
                         Color::Hex(0xffffff, 0.28f));
    rim.ringThickness = _look.size * 0.025f;
    const float icon = _look.size * 0.5f;
    Decor(_world, rect.gameObject(), "Icon", {0.0f, _look.size * 0.14f + lift}, {icon, icon}, ImageShape::Rectangle,
          Color::White(), _look.icon);

    Button* button = rect.gameObject().AddComponent<Button>();
    // Touches land on the lip, but the state colours go to the face, so the dark edge keeps its
    // colour when the button is pressed.
    button->targetGraphic = &face;
    // Switched off the face goes grey but stays opaque, so the lip does not show through.
    button->colors.disabled = Color{0.5f, 0.5f, 0.56f, 1.0f};
    return *button;
}

// The label starts empty: the block button gets its text from a LocalizedText term, and the attack
// label is handed to BPlayerInput. Wrapping is off, so a long translation stays on one line.
UIText& ButtonLabel(World& _world, Button& _button, float _size, float _fontSize) {
    UIText& label = kit::MakeLabel(_world, _button.gameObject(), "", _fontSize, Centre, {0.0f, -_size * 0.22f},
                                   {_size * 0.9f, _fontSize * 1.4f}, Color::White());
    label.bold = true;
    label.wordWrap = false;
    return label;
}

void MakeBattleGroup(World& _world, GameObject& _root, game::BPlayerInput& _input) {
    RectTransform& group = Row(_world, _root, "Battle Only HUD", false, BattleGroupHeight);
    _input.battleOnlyHUD = &group;
    // The first child's height is how far the group drops out of sight.
    RectTransform& controls = overlay::MakeStretched(_world, group.gameObject(), "Battle Controls");

    // Made before the buttons so that it shines out from behind the attack button: at 440 against
    // 280 it extends 80 units past the edge on each side.
    UIImage& glow = Decor(_world, controls.gameObject(), "Attack Glow", {}, {AttackGlowSize, AttackGlowSize},
                          ImageShape::Rectangle, AttackGlowColor, battlehud::SoftGlow());
    RectTransform* glowRect = glow.rectTransform();
    // Decor anchored the glow to the centre of the controls. Moving both anchors to the corner and
    // reusing the button's position makes the two concentric.
    glowRect->anchorMin = glowRect->anchorMax = BottomRight;
    glowRect->anchoredPosition = AttackPosition;
    glow.gameObject().SetActive(false);
    _input.attackGlow = &glow;

    Button& block = MakeRoundButton(_world, controls.gameObject(), "Block Button", BottomRight, BlockPosition,
                                    {BlockSize, BlockFace, BlockLip, battlehud::ShieldIcon()});
    ButtonLabel(_world, block, BlockSize, 36.0f).gameObject().AddComponent<game::LocalizedText>()->SetTerm("Block");
    _input.blockButton = &block;

    Button& attack = MakeRoundButton(_world, controls.gameObject(), "Attack Button", BottomRight, AttackPosition,
                                     {AttackSize, AttackFace, AttackLip, battlehud::SwordIcon()});
    _input.attackButton = &attack;
    _input.attackText = &ButtonLabel(_world, attack, AttackSize, 46.0f);

    // Over the buttons, so a blink lights them up.
    for (const auto& [name, position, size] : {std::tuple{AttackLessonGlowName, AttackPosition, AttackSize},
                                               std::tuple{BlockLessonGlowName, BlockPosition, BlockSize}}) {
        // Unlike the attack glow, these objects stay active and are hidden by a colour with zero
        // alpha. The sizes come to 420 for attack and 315 for block.
        UIImage& lesson = Decor(_world, controls.gameObject(), std::string(name), {},
                                {size * LessonGlowScale, size * LessonGlowScale}, ImageShape::Rectangle,
                                LessonGlowColor, battlehud::SoftGlow());
        lesson.rectTransform()->anchorMin = lesson.rectTransform()->anchorMax = BottomRight;
        lesson.rectTransform()->anchoredPosition = position;
    }
}

// Nothing is shown only while the heroine walks: the portrait stays up in battle, for the
// mid-battle switch. The group is there for the layouts to slide.
void MakeNavGroup(World& _world, GameObject& _root, game::BPlayerInput& _input) {
    _input.navOnlyHUD = &Row(_world, _root, "Nav Only HUD", true, NavGroupHeight);
}

GameObject* BuildBattleHud(World& _world) {
    GameObject* root = _world.CreateObject("BattleHUD");
    Canvas* canvas = root->AddComponent<Canvas>();
    // The sizes and positions in this code are in units of this reference resolution.
    canvas->referenceResolution = {2048.0f, 1152.0f};
    canvas->sortingOrder = BattleHudSortingOrder;

    // The callback captures the local root by reference, so AddWired has to run it before this
    // function returns.
    overlay::AddWired<game::BPlayerInput>(*root, [&](game::BPlayerInput& _input) {
        RectTransform& top = Row(_world, *root, "Top Button Group", true, TopRowHeight);
        _input.topButtonGroup = &top;
        BuildHudWidgets(_world, top.gameObject(), _input);
        // This row gets no children here; BPlayerInput receives the empty strip.
        _input.bottomButonGroup = &Row(_world, *root, "Bottom Button Group", false, BottomRowHeight);
        MakeHealthUi(_world, *root, _input);
        MakeNavGroup(_world, *root, _input);
        MakeBattleGroup(_world, *root, _input);
        // The anchor sits directly under the root instead of in the top row, so it stays put when
        // that row slides. Its rectangle draws nothing and only marks a place.
        RectTransform& anchors = overlay::MakeStretched(_world, *root, "Pointer Anchors");
        _input.timerPointerLocation =
            &Ui(_world, anchors.gameObject(), "Timer Pointer", TopLeft, Centre, TimerPointerPosition, {10.0f, 10.0f})
                 .gameObject();
    });
    return root;
}

}  // namespace

// Stores the builder under its path without building anything, so it has to run before a HUD is
// requested by that path.
void RegisterBattleHud() { Templates::Register(std::string(BattleHudPath), BuildBattleHud); }

}  // namespace content
