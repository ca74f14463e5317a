/*
 * Builds the tutorial's canvas: a hint line along the bottom and three hands, all starting fully
 * transparent. BuildTutorial gathers these pieces with two glows looked up in the battle HUD and
 * wires them into a BTutorialManager on the canvas root. Nothing is shown from here; that is left
 * to the manager.
 */
#include "content/tutorial/TutorialContent.h"

#include <string>

#include "content/battle/BattleHud.h"
#include "content/scenes/SceneKit.h"
#include "content/tutorial/TutorialArt.h"
#include "content/ui/OverlayKit.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "game/tutorial/BTutorialManager.h"

namespace content {

using namespace engine;

namespace {

// The hint line sits low on the floor, from near the left edge to the battle buttons: below the
// fighters and the friendly monsters standing by the heroine, clear of the bars above.
constexpr float HintLeftMargin = 60.0f;
// Wider than the left margin to keep the hint off the battle buttons, which also puts its centre
// left of the screen's.
constexpr float HintRightMargin = 720.0f;
constexpr float HintCentreY = 104.0f;
constexpr float HintHeight = 184.0f;
constexpr float HintFontSize = 52.0f;
constexpr float HintPadding = 36.0f;
constexpr Color HintBacking = Color::Hex(0x050b18, 0.0f);
constexpr float HandSize = 180.0f;

UIImage& MakeHand(World& _world, GameObject& _parent, const std::string& _name) {
    RectTransform& rect = kit::MakeUiObject(_world, _parent, _name, {0.5f, 0.5f}, {}, {HandSize, HandSize});
    // Moves the pivot from the centre to the fingertip, so placing the hand at a point puts the
    // finger on it, and turning or scaling happens round the tip.
    rect.pivot = tutorial::FingertipPivot();
    UIImage* hand = rect.gameObject().AddComponent<UIImage>();
    hand->sprite = tutorial::PointingHand();
    hand->color.a = 0.0f;
    // The hands and the hint's backing don't take raycasts, so they don't block presses on what
    // lies beneath, even while transparent.
    hand->raycastTarget = false;
    return *hand;
}

// Gives an empty Ref when there is no HUD, no descendant of that name, or no UIImage on it, so
// code using the glows has to allow for that.
Ref<UIImage> FindGlow(GameObject* _battleHud, std::string_view _name) {
    if (!_battleHud) return nullptr;
    Transform* glow = _battleHud->transform().FindInDescendants(_name);
    return glow ? glow->gameObject().GetComponent<UIImage>() : nullptr;
}

}  // namespace

GameObject& BuildTutorial(World& _world, GameObject* _battleHud) {
    Canvas& canvas = kit::MakeCanvas(_world, "Tutorial", TutorialSortingOrder);
    GameObject& root = canvas.gameObject();
    RectTransform& layer = overlay::MakeStretched(_world, root, "Tutorial Layer");

    RectTransform& hint = overlay::MakeStretched(_world, layer.gameObject(), "Hint");
    hint.anchorMin = {0.0f, 0.0f};
    hint.anchorMax = {1.0f, 0.0f};
    // The anchors span the parent's width, so a negative sizeDelta is what gets taken off it. On a
    // 1920-wide canvas the hint is 1920 - 780 = 1140 wide, and the shift of (60 - 720) / 2 = -330
    // makes it run from 60 to 1200. Vertically it covers 12 to 196.
    hint.sizeDelta = {-(HintLeftMargin + HintRightMargin), HintHeight};
    hint.anchoredPosition = {(HintLeftMargin - HintRightMargin) * 0.5f, HintCentreY};
    RectTransform& backingRect = overlay::MakeStretched(_world, hint.gameObject(), "Backing");
    UIImage* backing = backingRect.gameObject().AddComponent<UIImage>();
    backing->shape = ImageShape::RoundedRectangle;
    backing->cornerRadius = 40.0f;
    backing->color = HintBacking;
    backing->raycastTarget = false;
    UIText& text = kit::MakeLabel(_world, hint.gameObject(), "", HintFontSize, {0.5f, 0.5f}, {}, {}, Color{1.0f, 1.0f, 1.0f, 0.0f});
    // Inside the backing's rounded band, with room at its ends.
    text.rectTransform()->Stretch();
    // Takes the padding off both ends: a hint 1140 wide leaves 1068 for the text.
    text.rectTransform()->sizeDelta = {-2.0f * HintPadding, 0.0f};
    text.bold = true;

    game::TutorialVisuals::Elements elements;
    elements.tutorialText = &text;
    elements.tutorialTextBacking = backing;
    elements.swipeHand = &MakeHand(_world, layer.gameObject(), "Swipe Hand");
    elements.pressHand = &MakeHand(_world, layer.gameObject(), "Press Hand");
    elements.pointHand = &MakeHand(_world, layer.gameObject(), "Point Hand");
    // Without a battle HUD the two glows stay empty and the rest of the tutorial is built as
    // usual.
    elements.attackGlow = FindGlow(_battleHud, AttackLessonGlowName);
    elements.blockGlow = FindGlow(_battleHud, BlockLessonGlowName);
    overlay::AddWired<game::BTutorialManager>(root, [&](game::BTutorialManager& _manager) { _manager.elements = elements; });
    return root;
}

}  // namespace content
