#pragma once

#include <string_view>

#include "engine/core/Math.h"
#include "content/world/RoomArt.h"
#include "game/battle/AgentClips.h"
#include "game/core/GameEnums.h"

namespace engine {
class GameObject;
class Renderer;
class SkeletalAnimation;
class Slider;
class World;
}  // namespace engine

namespace content::battle {

// The bodies the battle's monsters wear. Scuba, Tank, Spinner and Driller fight on foot; Squid and
// Viduri hover; Tutorial is the training dummy of the first lesson.
enum class EnemyLook { Scuba, Tank, Spinner, Driller, Squid, Viduri, Tutorial };

inline constexpr EnemyLook AllEnemyLooks[] = {EnemyLook::Scuba,  EnemyLook::Tank,   EnemyLook::Spinner, EnemyLook::Driller,
                                              EnemyLook::Squid,  EnemyLook::Viduri, EnemyLook::Tutorial};

// The clips and events an enemy rig plays. Every look has the shared reaction clips; the brute and
// flyer looks add "Attack1" and "Attack2", the spinner looks and the dummy add "Attack".
namespace EnemyClips {
// The reaction clips every fighter shares.
using namespace game::AgentClips;
inline constexpr std::string_view Attack = "Attack";
inline constexpr std::string_view Attack1 = "Attack1";
inline constexpr std::string_view Attack2 = "Attack2";
inline constexpr std::string_view AttackEnd = "AttackEnd";
}  // namespace EnemyClips

namespace EnemyEvents {
inline constexpr std::string_view Attack1Contact = "Attack1Contact";
inline constexpr std::string_view Attack2Contact = "Attack2Contact";
inline constexpr std::string_view BlinkStart = "BlinkStart";
inline constexpr std::string_view BlinkStop = "BlinkStop";
inline constexpr std::string_view AttackHit = "AttackHit";
inline constexpr std::string_view AttackOver = "AttackOver";
}  // namespace EnemyEvents

// Where the pieces of a freshly built enemy are. The object tree under root:
//   root                      the enemy (add the agent and AI components here)
//   ├─ "Mesh"                 the rig: SkeletalAnimation, bone objects with the drawn shapes;
//   │                         its first renderer is the body (the first renderer under root)
//   ├─ "Shadow"               ground shadow (a ShapeRenderer, fades out at death)
//   ├─ "DeathShadow"          inactive; shown on the floor once the enemy is dead
//   ├─ "StunPos"              where the stun stars circle
//   ├─ "ProjectileSpawn"      flyers only: where their projectiles leave the body
//   └─ "Health Canvas"        world-space canvas floating above the body
//       ├─ "HealthBar"        Slider; child 1 is the backing bar, drawn behind the fill
//       └─ "StaminaBar"       Slider; child 1 is the backing bar, drawn behind the fill
// The body faces left, toward the heroine. Before the first frame the rig shows "Idle".
struct EnemyBody {
    engine::GameObject* root = nullptr;
    engine::GameObject* mesh = nullptr;
    engine::SkeletalAnimation* skeleton = nullptr;
    // The body's main renderer: its position is the foot of the body (the middle of a flyer's
    // underside) and its bounds frame the body.
    engine::Renderer* body = nullptr;
    engine::GameObject* shadow = nullptr;
    engine::GameObject* deathShadow = nullptr;
    engine::GameObject* stunPos = nullptr;
    // Null for the kinds that fight on foot.
    engine::GameObject* projectileSpawn = nullptr;
    engine::GameObject* healthCanvas = nullptr;
    engine::Slider* healthSlider = nullptr;
    engine::Slider* healthSliderBacking = nullptr;
    engine::Slider* staminaSlider = nullptr;
    engine::Slider* staminaSliderBacking = nullptr;
};

// Builds the look's body, rig, shadows and bars. Placed the way the world-map generator places an
// enemy (root at the room's centre plus the agent offset, then lowered by half the height of the
// first renderer's bounds), a walking body stands on the room floor at FloorY below the room's
// centre and a flyer hovers above that spot.
EnemyBody BuildEnemyBody(engine::World& _world, EnemyLook _look);

// Room-space height (from the room's centre) of the floor spot where enemies and heroines stand:
// the line where the room's back wall meets its floor.
inline constexpr float FloorY = room_art::FloorLine;

bool IsFlyer(EnemyLook _look);
// True for the looks whose attack is the multi-hit "Attack" clip (spinner, driller, dummy).
bool UsesSpinAttack(EnemyLook _look);
// The look's name ("Scuba", "Tank", ..., "Tutorial").
std::string_view EnemyLookName(EnemyLook _look);
// The body each enemy type wears.
EnemyLook LookFor(game::EnemyType _type);
// Whether the clip loops whenever an agent plays it ("Idle", "Block", "Stun", "DeathIdle").
bool IsLoopingEnemyClip(std::string_view _clip);

}  // namespace content::battle
