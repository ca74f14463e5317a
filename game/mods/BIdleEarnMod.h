#pragma once

#include <cstdint>

#include "engine/serialization/NrbfPrimitive.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/time/Clock.h"
#include "engine/tween/TweenHandle.h"
#include "game/mods/BBaseMod.h"

namespace engine {
class RectTransform;
class UIText;
}  // namespace engine

namespace game {

// The idle-earnings mod pays gold for the time the app was away: while it is equipped, every whole
// minute between the app going to the background (or the scene that holds this component going
// away) and its return earns the level's gold, up to the level's cap. The gold waits in GearCache,
// kept with the progress record, until the player collects it from the earnings banner this
// component slides in when its scene starts. Placed in the scenes that show the banner; active
// outside battles.
class BIdleEarnMod : public BBaseMod {
public:
    static constexpr float BannerDelay = 0.5f;
    static constexpr float BannerMoveTime = 0.5f;

    // When the app was last paused or the banner's scene went away, as the save keeps it (the game
    // stamps UTC ticks; a loaded date-time keeps the kind it was stored with); the zero date-time
    // (ticks 0) when there is nothing to pay for.
    static inline engine::nrbf::DateTime AppPauseTime;
    // Gold earned while away and not yet collected.
    static inline std::int32_t GearCache = 0;
    // Set by the navigation party once it is bringing the heroine in; the banner waits while it is
    // set. Cleared when this component goes.
    static inline bool WaitForBringIn = false;

    // The gold a cache of _cache holds after the time from _pausedAt to _now at _level: one earning
    // per whole period, never below 0 or above the level's cap. A clock that went back pays nothing.
    static std::int32_t EarningsAfter(std::int32_t _cache, engine::Clock::TimePoint _pausedAt, engine::Clock::TimePoint _now,
                                      int _level);

    BIdleEarnMod() : BBaseMod(false) {}

    ModType Type() const override { return ModType::IdleEarn; }

    // Scene wiring, set by the template before the object wakes: the banner and its count label.
    engine::Ref<engine::RectTransform> parentContainer;
    engine::Ref<engine::UIText> countText;
    bool ShowBannerOnStart = true;

    // Bound to the banner's button: adds the cached gold to the player's and hides the banner.
    void CollectCachedGold();
    // The banner is in view, or on its way in.
    bool IsBannerShown() const { return bannerShown; }

protected:
    void Awake() override;
    void onLevelKnown() override;
    void OnDestroy() override;

private:
    // Pays for the time since AppPauseTime when the mod is equipped; clears AppPauseTime.
    void check();
    void onApplicationPause(bool _paused);
    engine::Routine bringIn();
    // Slides the banner out of view by its width.
    void hideBanner(float _time);
    void slideBannerTo(float _x, float _time, engine::Ease _ease);
    void showCount();

    engine::Vec2 origLocalPos;
    bool bannerShown = false;
    engine::ScopedConnection appPause;
    engine::ScopedConnection beforeEnteringRoom;
    engine::TweenHandle bannerTween;
};

}  // namespace game
