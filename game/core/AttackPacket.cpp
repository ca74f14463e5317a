#include "game/core/AttackPacket.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/time/Time.h"
#include "game/core/DesignValuesAgents.h"

namespace game {

AttackPacket::AttackPacket(engine::Ref<BattleCombatant> _source, float _attackStat, float _attackPower, bool _critical)
    : Source(std::move(_source)), Critical(_critical), raw(engine::Approximately(_attackStat, -1.0f)) {
    Damage = raw ? _attackPower : (_attackStat / DesignValues::BaseAgentStats::AttackDamageDivisor + 1.0f) * _attackPower;
    Damage = std::floor(Damage * 10.0f) / 10.0f;
    if (!raw && Critical) Damage *= DesignValues::PlayerBattleFeel::CriticalDamageModifier;
    DamageLandTime = static_cast<float>(engine::Time::GameTime());
}

std::string AttackPacket::ToString() const {
    const BattleCombatant* source = Source.Get();
    return fmt::format("Attack packet source, {0}, with damage, {1}", source ? source->gameObject().name : "null", Damage);
}

}  // namespace game
