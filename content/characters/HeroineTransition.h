#pragma once

#include <string_view>

namespace engine {
class GameObject;
class World;
}  // namespace engine

// The full-screen transition that brings a heroine in and leads out to the results. Its root
// carries a SkeletalAnimation with these clips:
//   "FlashCinderjack", "FlashZipstreak", "FlashVoltcrag": a band in the heroine's colours sweeps
//       over the screen, a white flash, her spoken name, and the band sweeps off. The screen is
//       fully covered from a third to two thirds of the clip, so half its length is the moment
//       to swap what lies beneath.
//   "Flash": the same with neutral colours and the label at NameLabelPath, whose UIText the
//       caller fills before playing:
//           transition->transform().Find(NameLabelPath)->gameObject().GetComponent<UIText>()->text = "Corabel";
//           transition->GetComponent<SkeletalAnimation>()->SetAnimation(0, "Flash", false);
//   "FlashTovin": the band sweeps in and stays until past half the clip, then fades to show what
//       was put beneath it (the results).
//   "Empty": nothing shown, looping; the idle clip to queue behind the others.
// Every clip plays on scaled game time.
namespace content::characters {

namespace TransitionClips {
inline constexpr std::string_view Flash = "Flash";
inline constexpr std::string_view FlashTovin = "FlashTovin";
inline constexpr std::string_view Empty = "Empty";
}  // namespace TransitionClips

inline constexpr std::string_view NameLabelPath = "Name/NameSlide/HeroineName";
// Above the HUD and the overlays, below the screen fade.
inline constexpr int TransitionSortingOrder = 900;

engine::GameObject* BuildHeroineTransition(engine::World& _world);

}  // namespace content::characters
