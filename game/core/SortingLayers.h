#pragma once

namespace game::SortingLayers {

// The far backgrounds that follow the camera, drawn behind every room.
inline constexpr int Background = -100;
// The rooms and everything that stands in them: the layer renderers have unless set otherwise.
inline constexpr int Foreground = 0;

}  // namespace game::SortingLayers
