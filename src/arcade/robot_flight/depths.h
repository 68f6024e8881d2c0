#pragma once
// The robot flight's layers, back to front.
namespace coinville {
inline constexpr double backdrop_depth = 100;
inline constexpr double course_depth = 10;   // spikes, spiders, hearts
inline constexpr double creature_depth = 5;  // bats, mosquitoes, shots, crystals
inline constexpr double dragon_depth = 0;
inline constexpr double robot_depth = -10;
inline constexpr double display_depth = -50;
}  // namespace coinville
