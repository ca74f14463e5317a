#include "game/app/GameNotifications.h"

#include <algorithm>
#include <string>

#include "engine/l10n/Localization.h"
#include "engine/services/NotificationService.h"
#include "game/core/DesignValuesMods.h"
#include "game/core/GiftSpawner.h"
#include "game/core/PlayerManager.h"
#include "game/mods/BIdleEarnMod.h"

namespace game {

namespace {

constexpr const char* AppNameTerm = "GameTitle";

void Schedule(std::chrono::seconds _delay, const char* _term) {
    const engine::Localization& texts = engine::Localization::Current();
    engine::Notifications::Current().Schedule(_delay, texts.Translate(AppNameTerm), texts.Translate(_term));
}

void ScheduleFreeGift() {
    using namespace std::chrono;
    const auto remaining = GiftSpawner::TimeTillFreeGift();
    if (remaining <= GameNotifications::FreeGiftLeadTime) return;
    const seconds due = ceil<seconds>(remaining);
    Schedule(due, "Your Free Gift is ready");
    Schedule(due + days(1), "Your Free Gift is waiting");
    Schedule(due + days(3), "Who doesn't like treasure");
}

void ScheduleIdleEarnings() {
    using namespace std::chrono;
    using IdleEarn = DesignValues::Mod::IdleEarn;
    if (!PlayerManager::IsModEquipped(ModType::IdleEarn)) return;
    const int level = PlayerManager::GetModUpgrade(ModType::IdleEarn);
    // Whole earning periods until the cap; a cap already reached is due at once.
    const int missing = std::max(0, IdleEarn::GetCap(level) - BIdleEarnMod::GearCache);
    const minutes due{missing / std::max(1, IdleEarn::GetEarn(level)) * IdleEarn::EarnPeriodMinutes};
    Schedule(due, "You've earned Gears");
    Schedule(due + hours(24), "These Gears are really piling up");
    Schedule(due + hours(48), "Your Gold Guru Upgrade is maxed out");
}

}  // namespace

void GameNotifications::CreateNotifications() {
    engine::NotificationService& service = engine::Notifications::Current();
    service.CancelAll();
    if (!AllowNotifications || !service.AreEnabled()) return;
    ScheduleFreeGift();
    ScheduleIdleEarnings();
}

void GameNotifications::ClearNotifications() { engine::Notifications::Current().CancelAll(); }

}  // namespace game
