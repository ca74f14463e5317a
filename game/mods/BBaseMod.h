#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/core/BattleManager.h"
#include "game/core/GameEnums.h"

namespace game {

// A passive battle perk worn by the heroine agent: one component per equipped mod.
class BBaseMod : public engine::Component {
public:
    virtual ModType Type() const = 0;

    // Puts the component of the _type mod on the heroine agent's object; IdleEarn puts nothing.
    // Null when nothing was put there.
    static BBaseMod* Attach(engine::GameObject& _agent, ModType _type);

    // The mod of kind T the heroine leading the player party wears, or null.
    template <class T>
    static T* OnPlayerLead() {
        BattleCombatant* lead = BattleManager::PlayerPartyLead();
        return lead ? lead->gameObject().GetComponent<T>() : nullptr;
    }
};

}  // namespace game
