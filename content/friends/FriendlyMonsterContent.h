#pragma once

#include <string>

#include "content/friends/FriendlyMonsterRig.h"

namespace engine {
class GameObject;
}

namespace content {

// The template path of a friendly monster kind ("Prefabs/FriendlyMonsters/Fighter").
std::string FriendlyMonsterPath(friends::FriendKind _kind);

// Registers the friendly monsters' sounds and templates.
void RegisterFriendlyMonsters();

// The gameplay scene's friendly monsters: all five kinds in a row on the front of the floor, as
// children of the navigation party, so they stand by the heroine wherever she fights. Their jobs'
// timing (intervals, heal, coins a battle) is authored here.
void PlaceFriendlyMonsters(engine::GameObject& _party);

}  // namespace content
