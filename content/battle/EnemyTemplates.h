#pragma once

#include <string>
#include <string_view>

namespace content::battle {

// Where the enemy templates are registered.
inline constexpr std::string_view EnemyTemplateFolder = "Prefabs/Characters/Enemies/";
// "Prefabs/Characters/Enemies/<_kind>": Scuba, Spinner, Squid, Tank, Driller, Viduri, TutorialScuba.
std::string EnemyTemplatePath(std::string_view _kind);

// Registers one template per enemy kind: the kind's body and rig with its agent and AI on the
// root, wired to the body's shadows, bars and projectile point, with the kind's sounds. The root
// is named after the kind and stands where the world-map generator puts it on the room's floor
// (a flyer hovers above that spot).
void RegisterEnemies();

}  // namespace content::battle
