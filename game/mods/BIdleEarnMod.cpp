/*
 * Turns time away into gold and shows it on a sliding banner. Pausing the app or destroying the
 * component stamps AppPauseTime; resuming or starting runs check, which pays for the span into
 * GearCache and clears the stamp. Both are static, so they outlive the component and carry over
 * from one scene to the next. Collecting moves the cache to the player and slides the banner out.
 */
#include "game/mods/BIdleEarnMod.h"

#include <algorithm>
#include <chrono>
#include <string>

#include "engine/input/Input.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"
#include "game/core/DesignValuesMods.h"
#include "game/core/PlayerManager.h"
#include "game/core/SaveLoadManager.h"
#include "game/world/BWorldMapDragger.h"

namespace game {

std::int32_t BIdleEarnMod::EarningsAfter(std::int32_t _cache, engine::Clock::TimePoint _pausedAt, engine::Clock::TimePoint _now,
                                         int _level) {
    using IdleEarn = DesignValues::Mod::IdleEarn;
    using std::chrono::milliseconds;
    // Whole milliseconds since the epoch fit 64 bits for every time point the clock can hold, and
    // so does their difference.
    const std::int64_t away = std::chrono::floor<milliseconds>(_now.time_since_epoch()).count() -
                              std::chrono::floor<milliseconds>(_pausedAt.time_since_epoch()).count();
    const std::int64_t cap = IdleEarn::GetCap(_level);
    const std::int64_t minutes = std::max<std::int64_t>(away, 0) / 60000;
    // Past the cap further periods change nothing, so they are not multiplied out.
    const std::int64_t periods = std::min<std::int64_t>(minutes / IdleEarn::EarnPeriodMinutes, cap);
    // With a one-minute period, 5 gold per period, a cap of 100 and a cache of 20, 150 s away
    // gives 2 periods and a total of 30. A cache outside 0..cap is pulled into that range first.
    const std::int64_t total = std::clamp<std::int64_t>(_cache, 0, cap) + periods * IdleEarn::GetEarn(_level);
    return static_cast<std::int32_t>(std::min(total, cap));
}

void BIdleEarnMod::Awake() {
    BBaseMod::Awake();
    const engine::Ref<BIdleEarnMod> self(this);
    appPause = engine::ScopedConnection(engine::Input::ApplicationPause(), [self](bool _paused) {
        if (BIdleEarnMod* mod = self.Get()) mod->onApplicationPause(_paused);
    });
}

void BIdleEarnMod::onLevelKnown() {
    if (engine::RectTransform* banner = parentContainer.Get()) {
        // The rest position is stored before the banner is moved out by its width; both slides are
        // computed from it.
        origLocalPos = banner->anchoredPosition;
        banner->anchoredPosition.x = origLocalPos.x - banner->GetRect().width;
    }
    // Pays before the test below, so gold earned while away counts for showing the banner.
    check();
    if (ShowBannerOnStart && GearCache > 0) StartRoutine(bringIn());
}

void BIdleEarnMod::OnDestroy() {
    // The stamp is set before the save, so the time until the next scene with this component can
    // be paid.
    AppPauseTime = engine::nrbf::DateTime::FromTimePoint(engine::Clock::UtcNow());
    SaveLoadManager::Save();
    appPause.Reset();
    beforeEnteringRoom.Reset();
    // The flag is static and would otherwise hold back the banner of the next scene.
    WaitForBringIn = false;
    BBaseMod::OnDestroy();
}

void BIdleEarnMod::check() {
    if (AppPauseTime.ticks != 0 && PlayerManager::IsModEquipped(ModType::IdleEarn))
        GearCache = EarningsAfter(GearCache, AppPauseTime.ToTimePoint(), engine::Clock::UtcNow(), UpgradeCount());
    // Cleared even when the mod is not equipped, so a span is not paid twice, nor paid later once
    // the mod is put on.
    AppPauseTime = {};
}

void BIdleEarnMod::onApplicationPause(bool _paused) {
    if (_paused) {
        AppPauseTime = engine::nrbf::DateTime::FromTimePoint(engine::Clock::UtcNow());
    } else {
        check();
        if (bannerShown) showCount();
    }
    SaveLoadManager::Save();
}

engine::Routine BIdleEarnMod::bringIn() {
    while (WaitForBringIn) co_await engine::NextFrame{};
    showCount();
    bannerShown = true;
    slideBannerTo(origLocalPos.x, BannerMoveTime, engine::Ease::OutBack);
    // Delays the tween that slideBannerTo has just stored in bannerTween, so it must follow that
    // call.
    bannerTween.SetDelay(BannerDelay);
    const engine::Ref<BIdleEarnMod> self(this);
    beforeEnteringRoom = engine::ScopedConnection(BWorldMapDragger::HandleBeforeEnteredNewRoom,
                                                  [self](std::shared_ptr<RoomNode>, bool) {
                                                      if (BIdleEarnMod* mod = self.Get()) mod->hideBanner(BannerMoveTime);
                                                  });
}

void BIdleEarnMod::CollectCachedGold() {
    // A second tap finds the cache empty and stops here. The check also keeps the cast to unsigned
    // from wrapping a negative value.
    if (GearCache <= 0) return;
    PlayerManager::IncrementGear(static_cast<std::uint32_t>(GearCache));
    GearCache = 0;
    SaveLoadManager::Save();
    hideBanner(BannerMoveTime);
}

void BIdleEarnMod::hideBanner(float _time) {
    // Leaving the room takes the banner away; a collect afterwards has nothing to move.
    beforeEnteringRoom.Reset();
    if (!bannerShown) return;
    bannerShown = false;
    const engine::RectTransform* banner = parentContainer.Get();
    if (!banner) return;
    slideBannerTo(origLocalPos.x - banner->GetRect().width, _time, engine::Ease::InBack);
}

void BIdleEarnMod::slideBannerTo(float _x, float _time, engine::Ease _ease) {
    // Stops a slide still under way, so two tweens do not both write the banner's x.
    bannerTween.Kill();
    engine::RectTransform* banner = parentContainer.Get();
    if (!banner) return;
    if (_time <= 0.0f) {
        banner->anchoredPosition.x = _x;
        return;
    }
    // The tween's getter and setter hold a Ref, as the banner may be destroyed before the slide
    // ends.
    const engine::Ref<engine::RectTransform> target(banner);
    bannerTween = engine::TweenSystem::Current()
                      .To<float>(
                          banner, [target] { return target ? target->anchoredPosition.x : 0.0f; },
                          [target](float _value) {
                              if (engine::RectTransform* rect = target.Get()) rect->anchoredPosition.x = _value;
                          },
                          _x, _time)
                      .SetEase(_ease);
}

void BIdleEarnMod::showCount() {
    if (engine::UIText* label = countText.Get()) label->text = std::to_string(GearCache);
}

}  // namespace game
