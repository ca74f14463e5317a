#pragma once

#include <array>
#include <memory>
#include <string_view>

namespace engine {
class GameObject;
class SkeletonData;
}  // namespace engine

namespace content::friends {

// The five friendly monsters of the gameplay scene.
enum class FriendKind { Fighter, Guard, Medic, Patron, Coach };
inline constexpr std::array<FriendKind, 5> AllFriendKinds{FriendKind::Fighter, FriendKind::Guard, FriendKind::Medic,
                                                          FriendKind::Patron, FriendKind::Coach};

std::string_view FriendName(FriendKind _kind);

// Sorting orders of the monsters' bodies start here: in front of the heroines, who never overlap
// them (the monsters stand on the front of the floor).
inline constexpr int FirstFriendOrder = 150;

// The small round body every monster shares: bones "Hips" (feet on the floor at y = 0), "Torso",
// "Eyes", "ArmL", "ArmR" and "Top" (the hat or horns), with the looping clip "Idle", whose sway,
// bounce and arm swing are the kind's own.
std::shared_ptr<const engine::SkeletonData> FriendRig(FriendKind _kind);

// Draws the kind's look on the bone objects of a freshly made rig.
void PaintFriend(engine::GameObject& _rig, FriendKind _kind);

}  // namespace content::friends
