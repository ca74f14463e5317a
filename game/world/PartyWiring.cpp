#include "game/world/PartyWiring.h"

#include <utility>

#include "game/core/BTimerHUD.h"
#include "game/core/BattleHooks.h"
#include "game/util/BCoroutine.h"
#include "game/world/BPlayerNavParty.h"
#include "game/world/WorldHooks.h"

namespace game {

void PartyWiring::Install() {
    WorldPartyHooks& world = WorldHooks::party;
    world.FreezeInput = [] { return BPlayerNavParty::FreezeInput; };
    world.MoveGirlsToNewRoom = [](std::shared_ptr<RoomNode> _target, bool _notReadjustMove, float _time, float _delay,
                                  std::function<void()> _onComplete) {
        if (BPlayerNavParty* party = BPlayerNavParty::Instance()) {
            party->MoveGirlsToNewRoom(std::move(_target), _notReadjustMove, _time, _delay, std::move(_onComplete));
            return;
        }
        // Nobody walks: the arrival is reported on time.
        BCoroutine::WaitAndPerform(std::move(_onComplete), _time + _delay);
    };
    world.HeroineMesh = []() -> engine::Renderer* {
        const BPlayerNavParty* party = BPlayerNavParty::Instance();
        return party ? party->HeroineMesh() : nullptr;
    };

    NavigationPartyHooks& battle = BattleHooks::navigationParty;
    battle.MoveGirlToCenter = [] {
        if (BPlayerNavParty* party = BPlayerNavParty::Instance()) party->MoveGirlToCenter();
    };
    battle.WaitForPlayGameOverSting = [] { return BPlayerNavParty::WaitForPlayGameOverSting(); };
    battle.PlayTransitionIntoResults = [](bool _timerDeath) { BPlayerNavParty::PlayTransitionIntoResults(_timerDeath); };
    battle.InTovinAnimTransition = [] { return BPlayerNavParty::InTovinAnimTransition; };

    BTimerHUD::hooks.PlayGameplayMusic = [](bool _hurryup) {
        if (BPlayerNavParty* party = BPlayerNavParty::Instance()) party->PlayGameplayMusic(_hurryup);
    };
}

}  // namespace game
