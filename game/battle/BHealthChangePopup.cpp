/*
 * Shows a pooled number or the frozen text over a fighter and gives it back when its animation
 * ends. Both shows first reset what the previous use left, then place and style the text, build a
 * tween sequence and hand it to follow(), which mirrors it into the shadow and calls Finish(). A
 * number also publishes the area it sweeps, so that later numbers can choose a path around it.
 */
#include "game/battle/BHealthChangePopup.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/l10n/Localization.h"
#include "engine/render/Camera2D.h"
#include "engine/render/TextMeasure.h"
#include "engine/render/TextRenderer.h"
#include "engine/tween/RendererTweens.h"
#include "engine/tween/TransformShakes.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenSystem.h"
#include "game/battle/PopupPlacement.h"
#include "game/core/DesignValuesAgents.h"
#include "game/util/ObjectPool.h"
#include "game/world/BWorldMapDragger.h"

namespace game {

namespace {

// What the player sees, in world units: numbers rise by a share of its height and stay inside it.
engine::Rect VisibleWorld() {
    // Without a main camera, a design-sized rectangle centred on the origin stands in.
    if (const engine::Camera2D* camera = engine::Camera2D::Main()) return camera->VisibleWorldRect();
    const float width = engine::Camera2D::DesignWidth, height = engine::Camera2D::DesignHeight;
    return {-width * 0.5f, -height * 0.5f, width, height};
}

float ScreenHeightInWorld() { return VisibleWorld().height; }

}  // namespace

std::string BHealthChangePopup::FormatChange(float _change) {
    // Every battle number is shown ten times larger than the health it stands for.
    float shown = _change * DesignValues::PlayerBattleFeel::ArbitraryBattleNumbersScalar;
    // NaN would pass both range checks below, as its comparisons are false, and cannot be
    // converted to int.
    if (std::isnan(shown)) shown = 0.0f;
    if (shown <= -9990.0f) return std::to_string(floorShown);
    // Out-of-range heals would not fit an int; nobody reads past four digits anyway.
    if (shown > 9999.0f) shown = 9999.0f;
    // The cast drops the fraction towards zero: -5.87 is shown as -58, and a loss of 0.04 as a
    // plain 0 without a sign.
    const int whole = static_cast<int>(shown);
    return fmt::format("{}{}", _change >= 0.0f ? "+" : "", whole);
}

// Must run before a show alters the label. The flag keeps a reused popup from taking an enlarged
// font or a changed scale as its normal look.
void BHealthChangePopup::RememberLook() {
    if (lookKnown) return;
    if (!text) text = gameObject().GetComponentInChildren<engine::TextRenderer>(true);
    baseFontSize = text ? text->fontSize : 0.0f;
    if (shadow) shadowAlpha = shadow->color.a;
    baseScale = transform().localScale;
    lookKnown = true;
}

void BHealthChangePopup::ResetLook() {
    RememberLook();
    engine::TweenSystem& tweens = engine::TweenSystem::Current();
    // Running tweens are stopped before the values are put back, otherwise they would go on
    // writing over them.
    tweens.Kill(&gameObject());
    if (text) {
        tweens.Kill(text.Get());
        text->fontSize = baseFontSize;
    }
    transform().localRotation = 0.0f;
    transform().localScale = baseScale;
}

void BHealthChangePopup::Show(float _change, engine::Vec2 _position, bool _critical) {
    ResetLook();
    // The sideways scatter keeps numbers from the same spot from starting in one column.
    const engine::Vec2 wanted{_position.x + static_cast<float>(engine::Random::Range(-30, 30)), _position.y};
    transform().SetPosition(wanted);
    if (!text) {
        Finish();
        return;
    }
    text->textColor = _change < 0.0f ? healthDown : healthUp;
    text->text = FormatChange(_change);
    if (_critical) text->fontSize = baseFontSize * 1.25f;

    // The rise starts above the body and never crosses a bar, the timer or another number.
    const float rise = (_critical ? 0.2f : 0.12f) * ScreenHeightInWorld();
    // Measured after the critical enlargement, so the path fits the size really shown. The scale
    // is applied separately, and as an absolute value so that a mirrored object does not give a
    // negative size.
    engine::Vec2 size = engine::TextMeasure::Measure(text->text, text->fontSize, text->bold);
    size = {size.x * std::fabs(transform().localScale.x), size.y * std::fabs(transform().localScale.y)};
    // A shaking number needs more room than an upright one, so the path is chosen for its turned
    // extent.
    if (_critical) size = PopupPlacement::TurnedSize(size, CriticalShakeDegrees);
    const PopupPlacement::Path path =
        PopupPlacement::Choose(wanted, size, rise, PopupPlacement::KeepOuts(GetWorld()), ShownPaths(), VisibleWorld());
    transform().SetPosition(path.from);
    // Kept until Finish(), so numbers shown meanwhile see this path as taken.
    swept = path.swept;

    engine::SequenceHandle show = engine::TweenSystem::Current().CreateSequence(&gameObject());
    if (_critical) show.Insert(0.0f, engine::ShakeRotation(transform(), 0.8f, CriticalShakeDegrees, 60, 90.0f, true));
    // The previous show faded the label to zero, and ResetLook() does not restore alpha.
    text->color.a = 1.0f;
    show.Insert(0.0f, engine::TweenMoveY(transform(), path.to.y, travelTime).SetEase(engine::Ease::OutCirc));
    // Starts halfway through the rise and takes 0.5 s, so the number vanishes just as the 1 s rise
    // ends.
    show.Insert(0.5f, engine::TweenFade(*text, 0.0f, fadeTime).SetEase(engine::Ease::Linear));
    follow(show);
}

std::vector<engine::Rect> BHealthChangePopup::ShownPaths() const {
    std::vector<engine::Rect> paths;
    // Popups without a swept path, such as finished ones, do not count.
    for (const BHealthChangePopup* other : GetWorld().FindObjectsOfType<BHealthChangePopup>())
        if (other != this && other->swept) paths.push_back(*other->swept);
    return paths;
}

void BHealthChangePopup::ShowFreeze(engine::Vec2 _position) {
    ResetLook();
    engine::Vec2 at = _position;
    // The room's centre is used only while its handle is still set; otherwise the passed position
    // stands.
    if (const BWorldMapDragger* dragger = BWorldMapDragger::Instance(); dragger && dragger->CurrentRoom && dragger->CurrentRoom->Handle)
        at = dragger->CurrentRoom->Center();
    transform().SetPosition(at);
    if (!text) {
        Finish();
        return;
    }
    text->text = engine::Localization::Current().Translate(enemyFrozen);
    text->textColor = frozenColor;
    text->color.a = 0.0f;
    // Starts at four times the normal scale and shrinks while fading in over 0.5 s; the fade-out
    // follows, ending the show after 1 s.
    transform().localScale = baseScale * 4.0f;

    engine::SequenceHandle show = engine::TweenSystem::Current().CreateSequence(&gameObject());
    show.Append(engine::TweenFade(*text, 1.0f, 0.5f).SetEase(engine::Ease::Linear));
    show.Join(engine::TweenScale(transform(), baseScale, 0.5f).SetEase(engine::Ease::Linear));
    show.Append(engine::TweenFade(*text, 0.0f, fadeTime).SetEase(engine::Ease::Linear));
    follow(show);
}

void BHealthChangePopup::follow(engine::SequenceHandle& _show) {
    // The callbacks hold a Ref instead of this, so they do nothing once the popup is gone.
    const engine::Ref<BHealthChangePopup> self(this);
    _show.OnUpdate([self] {
        if (BHealthChangePopup* popup = self.Get()) popup->SyncShadow();
    });
    _show.OnComplete([self] {
        if (BHealthChangePopup* popup = self.Get()) popup->Finish();
    });
    // Matches the shadow at once, before the first tween update.
    SyncShadow();
}

void BHealthChangePopup::SyncShadow() {
    engine::TextRenderer* under = shadow.Get();
    if (!under || !text) return;
    under->text = text->text;
    under->fontSize = text->fontSize;
    // A shadow authored at alpha 0.4 under text at 0.5 is drawn at 0.2, so both fade out together.
    under->color.a = shadowAlpha * text->color.a;
}

void BHealthChangePopup::Finish() {
    // Clears the path and the enlarged font before release, so a waiting popup blocks no other
    // number.
    swept.reset();
    if (text) text->fontSize = baseFontSize;
    SyncShadow();
    if (const std::shared_ptr<ObjectPool> pool = PoolHandle.lock()) pool->Release(&gameObject());
    else engine::Destroy(&gameObject());
}

}  // namespace game
