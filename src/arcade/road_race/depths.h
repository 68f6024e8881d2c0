#pragma once
// The road race's layers, back to front, and the speed at which the world scrolls.
namespace coinville {
inline constexpr double grass_depth = 100;
inline constexpr double road_depth = 90;
inline constexpr double roadline_depth = 88;
inline constexpr double water_depth = 86;
inline constexpr double water_end_depth = 84;
inline constexpr double tracks_depth = 82;
inline constexpr double marker_depth = 80;  // ramps, ice, the checkpoint and finish lines
inline constexpr double roadside_depth = 70;
inline constexpr double wreck_depth = 60;
inline constexpr double traffic_depth = 50;
inline constexpr double train_depth = 40;
inline constexpr double player_depth = 30;
inline constexpr double display_depth = -50;
inline constexpr double race_text_depth = -60;

// Everything on the road moves down the screen at this speed, in px per step.
inline constexpr double scroll_speed = 4;
}  // namespace coinville
