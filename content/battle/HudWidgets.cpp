/*
 * Builds the battle HUD's top-row widgets from plain UI objects and hands them to the game
 * components that drive them. BuildHudWidgets calls one maker per widget; each places a rectangle
 * under the row, dresses it with pictures and labels, and stores pointers to the parts its
 * component needs. After that the code here acts only through the portrait buttons' callbacks,
 * which test their references before use. The layout is fixed by the constants, measured from the
 * row's top corners or top centre.
 */
#include "content/battle/HudWidgets.h"

#include <memory>
#include <string>

#include "content/battle/BattleHudArt.h"
#include "content/scenes/SceneKit.h"
#include "content/ui/ModIcons.h"
#include "content/ui/OverlayKit.h"
#include "content/ui/RewardArt.h"
#include "engine/core/World.h"
#include "engine/input/PointerEventData.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "game/battle/BPlayerInput.h"
#include "game/ui/BButtonTemplatePointerHandler.h"
#include "game/ui/BEquippedModHUD.h"
#include "game/ui/BGirlPortraitHUD.h"
#include "game/ui/BGoldHUD.h"
#include "game/ui/BHUDScore.h"
#include "game/ui/BHeartShardHUD.h"
#include "game/ui/LocalizedText.h"

namespace content {

using namespace engine;
using game::Alien;

namespace {

// Anchors are fractions of the parent with y running upward, so 1 is the top edge and an offset
// down the screen is negative.
constexpr Vec2 TopLeft{0.0f, 1.0f};
constexpr Vec2 TopRight{1.0f, 1.0f};
constexpr Vec2 TopCentre{0.5f, 1.0f};
constexpr Vec2 Centre{0.5f, 0.5f};

// Beside the run timer's pill (360 x 104 around 230, -80).
constexpr Vec2 PortraitPosition{500.0f, -82.0f};
// The portrait is centred on its position, so its left edge is at 500 - 75 = 425, 15 units clear
// of the timer pill's right edge at 230 + 180 = 410. A larger size needs a new position too.
constexpr float PortraitSize = 150.0f;
constexpr float PressedScale = 0.92f;
constexpr float PressTime = 0.08f;

constexpr Vec2 ScorePosition{0.0f, -80.0f};
constexpr Vec2 ScoreSize{260.0f, 116.0f};

// The second row at the right, under the gameplay scene's back button.
constexpr float SecondRowY = -225.0f;
constexpr Vec2 CounterSize{230.0f, 84.0f};
// The x offsets in this row are right edges, because its widgets use a pivot of {1, 0.5}. With
// counters 230 wide, gold spans -290 to -60 and the shards -540 to -310, 20 units apart.
constexpr float GoldX = -60.0f;
constexpr float ShardsX = -310.0f;
constexpr float ModsX = -585.0f;
constexpr float ModSize = 84.0f;
// The distance between the two slots' centres, not the space between them: 96 - 84 leaves 12 units
// clear.
constexpr float ModGap = 96.0f;

constexpr Color PillFill = Color::Hex(0x0d1424, 0.82f);
constexpr Color PillRim = Color::Hex(0x3d6e9e);

// MakeUiObject takes no pivot, so it is set afterwards. It decides which point of the rectangle
// _position refers to.
RectTransform& Place(World& _world, GameObject& _parent, const std::string& _name, Vec2 _anchor, Vec2 _pivot,
                     Vec2 _position, Vec2 _size) {
    RectTransform& rect = kit::MakeUiObject(_world, _parent, _name, _anchor, _position, _size);
    rect.pivot = _pivot;
    return rect;
}

// The sprite may be null, as it is for the mod slots. Raycasts are off so that a picture doesn't
// catch the pointer; MakePortraitButton turns them back on for its face.
UIImage& Picture(GameObject& _object, std::shared_ptr<const Image> _sprite) {
    UIImage* image = _object.AddComponent<UIImage>();
    image->sprite = std::move(_sprite);
    image->raycastTarget = false;
    return *image;
}

// A dark rounded pill with a lighter rim, filling its object.
void Pill(World& _world, GameObject& _object, float _height) {
    // The rim is a whole rounded rectangle and not an outline, so it comes first and the back
    // covers its middle. Growing it by 6 leaves 3 units showing on each side, and adding the same
    // 3 to the radius keeps the curves concentric.
    RectTransform& rim = overlay::MakeStretched(_world, _object, "Rim");
    rim.sizeDelta = {6.0f, 6.0f};
    UIImage* edge = rim.gameObject().AddComponent<UIImage>();
    edge->shape = ImageShape::RoundedRectangle;
    edge->cornerRadius = _height / 2.0f + 3.0f;
    edge->color = PillRim;
    edge->raycastTarget = false;
    UIImage* back = overlay::MakeStretched(_world, _object, "Back").gameObject().AddComponent<UIImage>();
    back->shape = ImageShape::RoundedRectangle;
    back->cornerRadius = _height / 2.0f;
    back->color = PillFill;
    back->raycastTarget = false;
}

// Shows 0 until its component writes a value. Wrapping is off so that a long number stays on one
// line.
UIText& Number(World& _world, GameObject& _parent, Vec2 _position, Vec2 _box, float _size) {
    UIText& label = kit::MakeLabel(_world, _parent, "0", _size, Centre, _position, _box, Color::White());
    label.bold = true;
    label.wordWrap = false;
    return label;
}

// Each portrait fills the whole widget, so the three made for it share one square. A click goes to
// the one shared component, which isn't told which button was pressed.
Button& MakePortraitButton(World& _world, GameObject& _widget, Alien _who, const std::string& _name,
                           game::BGirlPortraitHUD& _portrait) {
    RectTransform& rect = overlay::MakeStretched(_world, _widget, _name + " Portrait");
    GameObject& object = rect.gameObject();
    UIImage& face = Picture(object, battlehud::HudPortrait(_who));
    face.raycastTarget = true;
    Button* button = object.AddComponent<Button>();
    button->targetGraphic = &face;
    // The portrait greys itself out; the button's own tints would grey it twice.
    button->colors.disabled = Color::White();
    // The callback keeps a Ref, not a raw pointer, and does nothing when Get returns null.
    const Ref<game::BGirlPortraitHUD> portrait(&_portrait);
    button->onClick.Add([portrait] {
        if (game::BGirlPortraitHUD* live = portrait.Get()) live->OnPortraitPressed();
    });
    // The relay gives the press its feel: the card sinks while held.
    auto* relay = object.AddComponent<game::BButtonTemplatePointerHandler>();
    const Ref<GameObject> pressed(&object);
    // The scales are absolute targets, so a release followed by an exit just heads for 1 twice.
    // Unscaled time lets the press animate even while game time is slowed or stopped.
    const auto sink = [pressed](float _scale) {
        if (GameObject* live = pressed.Get()) TweenScale(live->transform(), _scale, PressTime).SetUnscaled();
    };
    relay->pointerDown.Add([sink](const PointerEventData&) { sink(PressedScale); });
    relay->pointerUp.Add([sink](const PointerEventData&) { sink(1.0f); });
    // A pointer that slides off while held restores the size too, so the card doesn't stay sunk.
    relay->pointerExit.Add([sink](const PointerEventData&) { sink(1.0f); });
    return *button;
}

void MakePortrait(World& _world, GameObject& _row, game::BPlayerInput& _input) {
    RectTransform& rect = Place(_world, _row, "Girl Portrait HUD", TopLeft, Centre, PortraitPosition, {PortraitSize, PortraitSize});
    GameObject& widget = rect.gameObject();
    // The buttons are made inside the wiring callback because their click handlers need the
    // component.
    overlay::AddWired<game::BGirlPortraitHUD>(widget, [&](game::BGirlPortraitHUD& _portrait) {
        _portrait.CinderjackPortraitButton = &MakePortraitButton(_world, widget, Alien::Cinderjack, "Corabel", _portrait);
        _portrait.ZipstreakPortraitButton = &MakePortraitButton(_world, widget, Alien::Zipstreak, "Nimette", _portrait);
        _portrait.VoltcragPortraitButton = &MakePortraitButton(_world, widget, Alien::Voltcrag, "Grettal", _portrait);
    });
    // A bare marker with no image: only its place matters. It sits 150 * 0.8 = 120 units under the
    // portrait's centre, 45 below its bottom edge.
    _input.characterSwapPointerLocation =
        &Place(_world, widget, "Character Swap Pointer", Centre, Centre, {0.0f, -PortraitSize * 0.8f}, {10.0f, 10.0f}).gameObject();
}

void MakeScore(World& _world, GameObject& _row) {
    RectTransform& rect = Place(_world, _row, "HUD Score", TopCentre, Centre, ScorePosition, ScoreSize);
    Pill(_world, rect.gameObject(), ScoreSize.y);
    overlay::MakeTermLabel(_world, rect.gameObject(), "Hud/Score", 30.0f, {0.0f, 32.0f}, {ScoreSize.x - 30.0f, 36.0f},
                           Color::Hex(0xbfe8e8));
    UIText& score = Number(_world, rect.gameObject(), {0.0f, -14.0f}, {ScoreSize.x - 30.0f, 64.0f}, 58.0f);
    rect.gameObject().AddComponent<game::BHUDScore>()->scoreText = &score;
}

// A counter: the icon at the pill's left end, the count beside it.
template <class Counter>
void MakeCounter(World& _world, GameObject& _row, const std::string& _name, float _x, std::shared_ptr<const Image> _icon) {
    RectTransform& rect = Place(_world, _row, _name, TopRight, {1.0f, 0.5f}, {_x, SecondRowY}, CounterSize);
    GameObject& counter = rect.gameObject();
    Pill(_world, counter, CounterSize.y);
    // Half the pill's height is also its corner radius, so the icon is centred in the round end
    // with (84 - 76) / 2 = 4 units around it.
    Picture(Place(_world, counter, "Icon", {0.0f, 0.5f}, Centre, {CounterSize.y * 0.5f, 0.0f}, {76.0f, 76.0f}).gameObject(),
            std::move(_icon));
    // Centred 84 * 0.45 = 37.8 right of the pill's middle and 230 - 84 - 10 = 136 wide, the box
    // runs from -30.2 to 105.8. That clears the icon, which ends at -35, and the pill's end at
    // 115.
    UIText& count = Number(_world, counter, {CounterSize.y * 0.45f, 0.0f}, {CounterSize.x - CounterSize.y - 10.0f, 70.0f}, 50.0f);
    overlay::AddWired<Counter>(counter, [&](Counter& _counter) { _counter.textCount = &count; });
}

void MakeModIcons(World& _world, GameObject& _row) {
    RectTransform& rect = Place(_world, _row, "Equipped Mods", TopRight, {1.0f, 0.5f}, {ModsX, SecondRowY},
                                {ModSize + ModGap, ModSize});
    GameObject& mods = rect.gameObject();
    // Both slots start without a sprite. Anchoring them to opposite ends of a rectangle ModSize +
    // ModGap wide sets their centres ModGap apart.
    UIImage& slot1 = Picture(Place(_world, mods, "Mod 1", {0.0f, 0.5f}, Centre, {ModSize / 2.0f, 0.0f}, {ModSize, ModSize}).gameObject(), nullptr);
    UIImage& slot2 = Picture(Place(_world, mods, "Mod 2", {1.0f, 0.5f}, Centre, {-ModSize / 2.0f, 0.0f}, {ModSize, ModSize}).gameObject(), nullptr);
    overlay::AddWired<game::BEquippedModHUD>(mods, [&](game::BEquippedModHUD& _hud) {
        using game::ModType;
        _hud.poisonSprite = overlay::ModIcon(ModType::Poison);
        _hud.gearsSprite = overlay::ModIcon(ModType::Gear);
        _hud.healSprite = overlay::ModIcon(ModType::Heal);
        _hud.shieldSprite = overlay::ModIcon(ModType::Shield);
        _hud.sapSprite = overlay::ModIcon(ModType::Sap);
        _hud.drainSprite = overlay::ModIcon(ModType::Drain);
        _hud.idleSprite = overlay::ModIcon(ModType::IdleEarn);
        _hud.activeRefreshSprite = overlay::ModIcon(ModType::ActiveRefresh);
        _hud.critSprite = overlay::ModIcon(ModType::Crit);
        _hud.slowSprite = overlay::ModIcon(ModType::Slow);
        _hud.mod1 = &slot1;
        _hud.mod2 = &slot2;
    });
}

}  // namespace

// No maker uses another's result. _input is needed only by MakePortrait, which stores the swap
// marker in it.
void BuildHudWidgets(World& _world, GameObject& _topRow, game::BPlayerInput& _input) {
    MakePortrait(_world, _topRow, _input);
    MakeScore(_world, _topRow);
    MakeCounter<game::BGoldHUD>(_world, _topRow, "Gold HUD", GoldX, rewardart::CoinIcon());
    MakeCounter<game::BHeartShardHUD>(_world, _topRow, "Heart Shard HUD", ShardsX, rewardart::HeartShardIcon());
    MakeModIcons(_world, _topRow);
}

}  // namespace content
