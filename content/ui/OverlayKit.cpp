/*
 * Makes the building blocks the overlays share: stretched rects, dimmers, panels, pictures, labels
 * and buttons. The larger pieces are put together from MakePanel and MakeTermLabel and rely on
 * siblings made later being drawn over earlier ones. Panels and pictures ignore touches; the
 * dimmer accepts them, and a button takes them through a separate invisible graphic.
 */
#include "content/ui/OverlayKit.h"

#include "content/scenes/SceneKit.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "game/ui/BNonDrawingGraphic.h"
#include "game/ui/LocalizedText.h"

namespace content::overlay {

using namespace engine;

namespace {
constexpr Vec2 Centre{0.5f, 0.5f};
// How far the lip shows under a button, as a share of its height.
constexpr float LipShare = 0.08f;

// Scales the colour channels only; alpha stays, so a translucent fill gets an equally translucent
// lip.
Color Darker(Color _c, float _factor) { return {_c.r * _factor, _c.g * _factor, _c.b * _factor, _c.a}; }
}  // namespace

RectTransform& MakeStretched(World& _world, GameObject& _parent, const std::string& _name) {
    // The zero size does not matter, since Stretch fits the rect to its parent.
    RectTransform& rect = kit::MakeUiObject(_world, _parent, _name, Centre, {}, {});
    rect.Stretch();
    return rect;
}

UIImage& MakeDimmer(World& _world, GameObject& _root, Color _color) {
    UIImage* dim = MakeStretched(_world, _root, "Background").gameObject().AddComponent<UIImage>();
    dim->color = _color;
    // This is what stops taps from reaching things under the overlay, so it has to stay on even
    // though the dimmer does nothing when tapped.
    dim->raycastTarget = true;
    return *dim;
}

UIImage& MakePanel(World& _world, GameObject& _parent, const std::string& _name, Vec2 _position, Vec2 _size,
                   Color _fill, float _radius) {
    RectTransform& rect = kit::MakeUiObject(_world, _parent, _name, Centre, _position, _size);
    UIImage* image = rect.gameObject().AddComponent<UIImage>();
    image->shape = ImageShape::RoundedRectangle;
    image->cornerRadius = _radius;
    image->color = _fill;
    // Panels serve as faces and lips of buttons, so one that took touches could get in the way of
    // the button's own graphic.
    image->raycastTarget = false;
    return *image;
}

UIImage& MakePicture(World& _world, GameObject& _parent, const std::string& _name, Vec2 _position, Vec2 _size,
                     std::shared_ptr<const Image> _sprite) {
    RectTransform& rect = kit::MakeUiObject(_world, _parent, _name, Centre, _position, _size);
    UIImage* image = rect.gameObject().AddComponent<UIImage>();
    image->sprite = std::move(_sprite);
    image->raycastTarget = false;
    return *image;
}

void MakeFramedPanel(World& _world, GameObject& _parent, Vec2 _size, float _rim, float _radius) {
    // For a panel of 1300 by 1000 with a rim of 8, the rim piece is 1316 by 1016 and the shadow
    // lies 24 lower. Adding the rim to the radius, 48 + 8 = 56, keeps the corners concentric.
    const Vec2 rimmed = _size + Vec2{_rim * 2.0f, _rim * 2.0f};
    MakePanel(_world, _parent, "Shadow", {0.0f, -_rim * 3.0f}, rimmed, Color::Black().WithAlpha(0.45f), _radius + _rim);
    MakePanel(_world, _parent, "Rim", {}, rimmed, PanelRim, _radius + _rim);
    MakePanel(_world, _parent, "Panel", {}, _size, PanelFill, _radius);
}

UIText& MakeTermLabel(World& _world, GameObject& _parent, const std::string& _term, float _fontSize, Vec2 _position,
                      Vec2 _box, Color _color) {
    UIText& label = kit::MakeLabel(_world, _parent, "", _fontSize, Centre, _position, _box, _color);
    // The label starts empty; its text comes from the LocalizedText and the term.
    label.gameObject().AddComponent<game::LocalizedText>()->SetTerm(_term);
    return label;
}

Button& MakeButton(World& _world, GameObject& _parent, const std::string& _name, const std::string& _term,
                   Vec2 _position, Vec2 _size, Color _fill) {
    // The whole button takes the touch through an invisible graphic; its pieces only draw.
    RectTransform& rect = kit::MakeUiObject(_world, _parent, _name, Centre, _position, _size);
    rect.gameObject().AddComponent<game::BNonDrawingGraphic>();
    // Measures follow the height: a button 120 high gets a lip 9.6 lower, corners of 36 and a font
    // of 50.4.
    const float lip = _size.y * LipShare;
    MakePanel(_world, rect.gameObject(), "Lip", {0.0f, -lip}, _size, Darker(_fill, 0.55f), _size.y * 0.3f);
    UIImage& face = MakePanel(_world, rect.gameObject(), "Face", {}, _size, _fill, _size.y * 0.3f);
    MakeTermLabel(_world, rect.gameObject(), _term, _size.y * 0.42f, {}, _size, Color::White()).bold = true;
    Button* button = rect.gameObject().AddComponent<Button>();
    // Only the face reacts to the button's state; the lip keeps its colour.
    button->targetGraphic = &face;
    return *button;
}

}  // namespace content::overlay
