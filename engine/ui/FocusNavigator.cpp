#include "engine/ui/FocusNavigator.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FocusRing.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

namespace {
// Buttons whose tops lie this close (screen pixels) are one row when the top-left-most is chosen.
constexpr float RowTolerance = 24.0f;
// Sideways distance weighs this much more than distance ahead when the nearest button is chosen.
constexpr float SidewaysWeight = 2.0f;

// Screen directions (y down) of the d-pad and (with _keys) the arrow keys pressed this frame.
std::optional<Vec2> StepPressed(bool _keys) {
    const auto down = [_keys](Key _pad, Key _arrow) { return Input::GetKeyDown(_pad) || (_keys && Input::GetKeyDown(_arrow)); };
    if (down(Key::PadUp, Key::Up)) return Vec2{0.0f, -1.0f};
    if (down(Key::PadDown, Key::Down)) return Vec2{0.0f, 1.0f};
    if (down(Key::PadLeft, Key::Left)) return Vec2{-1.0f, 0.0f};
    if (down(Key::PadRight, Key::Right)) return Vec2{1.0f, 0.0f};
    return std::nullopt;
}

bool PadPressed() {
    for (auto key = static_cast<int>(Key::PadSouth); key < static_cast<int>(Key::Count); ++key)
        if (Input::GetKeyDown(static_cast<Key>(key))) return true;
    return false;
}

// A mouse or a finger did something this frame (the navigator's own taps aside).
bool PointerUsed() {
    return std::ranges::any_of(Input::PointerEvents(),
                               [](const PointerEvent& _e) { return _e.pointerId != PointerEvent::PadPointerId; });
}

float DrawnAlpha(const GameObject& _object) {
    float alpha = 1.0f;
    for (const Transform* t = &_object.transform(); t; t = t->GetParent())
        if (const CanvasGroup* group = t->gameObject().GetComponent<CanvasGroup>(); group && group->IsActiveAndEnabled())
            alpha *= group->alpha;
    return alpha;
}

bool IsUnder(const GameObject* _object, const GameObject& _root) {
    for (const Transform* t = _object ? &_object->transform() : nullptr; t; t = t->GetParent())
        if (&t->gameObject() == &_root) return true;
    return false;
}

// The scroll list whose content holds the object, if any.
ScrollRect* ListOf(const GameObject& _object) {
    for (const Transform* t = _object.transform().GetParent(); t; t = t->GetParent())
        if (ScrollRect* list = t->gameObject().GetComponent<ScrollRect>();
            list && list->IsActiveAndEnabled() && list->content && IsUnder(&_object, list->content->gameObject()))
            return list;
    return nullptr;
}

Rect ScreenRectOf(const Button& _button) {
    const RectTransform* rect = _button.gameObject().GetComponent<RectTransform>();
    return rect ? rect->GetScreenRect() : Rect{};
}

// How far _v reaches outside [_low, _high] (0 inside).
float Outside(float _v, float _low, float _high) { return std::max({_low - _v, _v - _high, 0.0f}); }
}  // namespace

void FocusNavigator::IgnoreKeysThisFrame() { keysIgnoredFrame = Time::FrameCount(); }

Button* FocusNavigator::Focused() const { return showing && hasMenu ? focus.Get() : nullptr; }

void FocusNavigator::OnPhase(FramePhase _phase) {
    if (_phase != FramePhase::EndFrame) return;
    if (PointerUsed()) showing = false;
    const bool keys = keysIgnoredFrame != Time::FrameCount();
    const std::optional<Vec2> step = StepPressed(keys);
    const bool confirm = Input::GetKeyDown(Key::PadSouth) || (keys && Input::GetKeyDown(Key::Enter));
    const bool back = Input::GetKeyDown(Key::PadEast);
    // Any press of the pad (start to pause, a strike in a battle) or of the menu keys brings the
    // ring; the press that brings it only shows where the focus is.
    const bool wasShowing = showing;
    if (step || confirm || PadPressed()) showing = true;
    const Menu menu = showing || back ? FindMenu() : Menu{};
    hasMenu = !menu.buttons.empty();
    if (!hasMenu) {
        HideRing();
        return;
    }
    if (back) {
        Input::PushKey(Key::Escape, true);
        Input::PushKey(Key::Escape, false);
    }
    Button* current = focus.Get();
    if (std::ranges::find(menu.buttons, current) == menu.buttons.end()) current = Remembered(menu);
    // Until the player moves it, the focus goes to the default as soon as that can be pressed (a
    // menu whose buttons come in one after another).
    if (!current || !chosen) current = Default(menu);
    if (wasShowing && step) {
        if (Button* next = Nearest(menu, *current, *step)) current = next;
        chosen = true;
    } else if (wasShowing && confirm) {
        Press(*current);
        ++confirms;
    }
    focus = current;
    Remember(*menu.scope, *current);
    if (!showing) {
        HideRing();
        return;
    }
    if (ScrollRect* list = ListOf(current->gameObject()))
        if (const RectTransform* rect = current->gameObject().GetComponent<RectTransform>()) list->ScrollIntoView(*rect, RingMargin + 2.0f);
    PlaceRing(*current);
}

FocusNavigator::Menu FocusNavigator::FindMenu() const {
    // Highest first, so only the scopes down to the first with a pressable button are looked into.
    using Rank = std::pair<PointerRouter::CanvasOrder, std::uint64_t>;
    std::vector<std::pair<Rank, FocusScope*>> scopes;
    for (FocusScope* scope : world.FindObjectsOfType<FocusScope>()) {
        if (!scope->IsEnabled()) continue;
        const Canvas* canvas = RectTransform::RootCanvasOf(scope->gameObject());
        if (!canvas || !canvas->TakesHits() || canvas->Space() != RenderSpace::Screen) continue;
        scopes.push_back({{PointerRouter::HitOrder(*canvas), scope->EnabledOrder()}, scope});
    }
    std::ranges::sort(scopes, std::greater{}, [](const auto& _entry) { return _entry.first; });
    for (const auto& [rank, scope] : scopes) {
        Menu menu{scope, {}};
        for (Button* button : scope->gameObject().GetComponentsInChildren<Button>())
            if (button->gameObject().GetComponentInParent<FocusScope>() == scope && Pressable(*button))
                menu.buttons.push_back(button);
        if (!menu.buttons.empty()) return menu;
    }
    return {};
}

bool FocusNavigator::Pressable(Button& _button) const {
    if (!_button.IsInteractable() || DrawnAlpha(_button.gameObject()) <= 0.01f) return false;
    const Rect rect = ScreenRectOf(_button);
    if (rect.width < 1.0f || rect.height < 1.0f) return false;
    const PointerRouter& router = world.System<PointerRouter>();
    const Vec2 centre = rect.Center();
    const ScrollRect* list = ListOf(_button.gameObject());
    const RectTransform* view = list ? list->ViewportRect() : nullptr;
    if (view && !view->ContainsScreenPoint(centre)) {
        // Scrolled out of sight: pressable while the list itself is reachable where it shows.
        const Rect shown = view->GetScreenRect();
        const Vec2 inside{std::clamp(centre.x, shown.x, shown.x + shown.width),
                          std::clamp(centre.y, shown.y, shown.y + shown.height)};
        return IsUnder(router.Raycast(inside).object, list->gameObject());
    }
    return PointerRouter::PressTargetOf(router.Raycast(centre).object) == &_button.gameObject();
}

Button* FocusNavigator::Remembered(const Menu& _menu) {
    chosen = false;
    for (const auto& [scope, button, byPlayer] : memory)
        if (scope.Get() == _menu.scope && std::ranges::find(_menu.buttons, button.Get()) != _menu.buttons.end()) {
            chosen = byPlayer;
            return button.Get();
        }
    return nullptr;
}

Button* FocusNavigator::Default(const Menu& _menu) {
    if (Button* wanted = _menu.scope->defaultFocus.Get(); std::ranges::find(_menu.buttons, wanted) != _menu.buttons.end())
        return wanted;
    float top = std::numeric_limits<float>::max();
    for (const Button* button : _menu.buttons) top = std::min(top, ScreenRectOf(*button).y);
    Button* best = nullptr;
    float left = std::numeric_limits<float>::max();
    for (Button* button : _menu.buttons)
        if (const Rect rect = ScreenRectOf(*button); rect.y <= top + RowTolerance && rect.x < left) {
            left = rect.x;
            best = button;
        }
    return best;
}

Button* FocusNavigator::Nearest(const Menu& _menu, const Button& _from, Vec2 _direction) {
    const Rect from = ScreenRectOf(_from);
    const Vec2 start = from.Center();
    const bool vertical = _direction.x == 0.0f;
    // The best inside the 45-degree cone ahead (counted from the focused button's edges), and the
    // best anywhere ahead for when the cone is empty.
    Button* best[2] = {nullptr, nullptr};
    float bestScore[2] = {std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    for (Button* button : _menu.buttons) {
        if (button == &_from) continue;
        const Rect rect = ScreenRectOf(*button);
        const Vec2 offset = rect.Center() - start;
        const float ahead = offset.x * _direction.x + offset.y * _direction.y;
        if (ahead < 1.0f) continue;
        // Sideways: how far its centre lies outside the band the focused button spans, so a
        // button straight ahead in a column or row wins over a nearer one off to the side.
        const float sideways = vertical ? Outside(rect.Center().x, from.x, from.x + from.width)
                                        : Outside(rect.Center().y, from.y, from.y + from.height);
        const float score = ahead + SidewaysWeight * sideways;
        const int kind = sideways <= ahead ? 0 : 1;
        if (score < bestScore[kind]) {
            bestScore[kind] = score;
            best[kind] = button;
        }
    }
    return best[0] ? best[0] : best[1];
}

void FocusNavigator::Remember(FocusScope& _scope, Button& _button) {
    std::erase_if(memory, [&](const Memory& _entry) { return !_entry.scope || _entry.scope.Get() == &_scope; });
    memory.push_back({&_scope, &_button, chosen});
}

void FocusNavigator::TapAt(Vec2 _screen) {
    Input::PushPointer({PointerEvent::Type::Down, PointerEvent::PadPointerId, 0, _screen});
    Input::PushPointer({PointerEvent::Type::Up, PointerEvent::PadPointerId, 0, _screen});
}

void FocusNavigator::Press(const Button& _button) { TapAt(ScreenRectOf(_button).Center()); }

void FocusNavigator::PlaceRing(Button& _button) {
    GameObject* frame = ring.Get();
    if (!frame) {
        frame = world.CreateObject("Focus Ring", &_button.transform());
        auto* rect = frame->AddComponent<RectTransform>();
        rect->Stretch();
        rect->sizeDelta = {2.0f * RingMargin, 2.0f * RingMargin};
        frame->AddComponent<FocusRing>();
        ring = frame;
    } else if (frame->transform().GetParent() != &_button.transform()) {
        frame->transform().SetParent(&_button.transform(), false);
    }
    // Drawn over the button's own picture and label.
    frame->transform().SetAsLastSibling();
    frame->SetActive(true);
}

void FocusNavigator::HideRing() {
    if (GameObject* frame = ring.Get()) frame->SetActive(false);
}

}  // namespace engine
