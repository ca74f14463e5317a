/*
 * Holds the small widgets the workbench builders share: a plain text label and the banner that
 * marks a control as locked by level. MakeRestrictionBanner creates the banner's pieces, and
 * WireRestriction later copies them into the restriction widget along with the buttons it locks.
 * The banner's proportions all follow from its height, so it fits controls of different sizes.
 */
#include "content/scenes/SceneKit.h"
#include "content/ui/OverlayKit.h"
#include "content/workbench/WorkbenchArt.h"
#include "content/workbench/WorkbenchContent.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "game/ui/LocalizedText.h"
#include "game/workbench/BBaseRestrictionUI.h"

namespace content::workbench {

using namespace engine;

namespace {
constexpr Color BannerFill = Color::Hex(0x0b1424, 0.92f);
constexpr Color BannerText = Color::Hex(0xffd9a0);
}  // namespace

UIText& MakeText(World& _world, GameObject& _parent, const std::string& _name, float _fontSize, Vec2 _position, Vec2 _box,
                 Color _color) {
    UIText& label = kit::MakeLabel(_world, _parent, "", _fontSize, {0.5f, 0.5f}, _position, _box, _color);
    // _name only names the object; the label's text starts empty.
    label.gameObject().name = _name;
    return label;
}

RestrictionBanner MakeRestrictionBanner(World& _world, GameObject& _parent, Vec2 _position, Vec2 _size) {
    RestrictionBanner made;
    GameObject& object = kit::MakeUiObject(_world, _parent, "Restriction", {0.5f, 0.5f}, _position, _size).gameObject();
    made.object = &object;
    made.banner = object.AddComponent<UIImage>();
    made.banner->shape = ImageShape::RoundedRectangle;
    made.banner->cornerRadius = _size.y * 0.3f;
    // The plate and the label start with alpha 0 but keep their colours, so showing them only
    // takes raising the alpha.
    made.banner->color = BannerFill.WithAlpha(0.0f);
    // For a 400 by 100 banner the icon is 70 wide and centred at -147.5, so it ends at -112.5. The
    // label is 400 - 105 = 295 wide around x 42 and starts at -105.5, just clear of it.
    const float icon = _size.y * 0.7f;
    UIImage& padlock = overlay::MakePanel(_world, object, "Padlock", {-_size.x / 2.0f + icon * 0.75f, 0.0f}, {icon, icon},
                                          Color::White(), 0.0f);
    padlock.shape = ImageShape::Rectangle;
    padlock.sprite = art::Padlock();
    made.label = &overlay::MakeTermLabel(_world, object, "Upgrade/RequiresLevel", _size.y * 0.42f, {icon * 0.6f, 0.0f},
                                         {_size.x - icon * 1.5f, _size.y}, BannerText.WithAlpha(0.0f));
    made.label->bold = true;
    made.text = made.label->gameObject().GetComponent<game::LocalizedText>();
    return made;
}

void WireRestriction(game::BBaseRestrictionUI& _widget, const RestrictionBanner& _banner, std::initializer_list<Button*> _buttons) {
    _widget.banner = _banner.banner;
    _widget.label = _banner.label;
    _widget.localizationParamsManager = _banner.text;
    // Buttons are appended to those already there, so wiring the same widget twice would list them
    // twice.
    for (Button* button : _buttons) _widget.buttons.emplace_back(button);
}

}  // namespace content::workbench
