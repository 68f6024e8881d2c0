#pragma once
// The robot flight, the video game of cabinet 4: its kinds, pictures and sounds, and its
// three rooms in their order (title, play, ending).
#include <vector>

#include "engine/world.h"

namespace coinville {

inline constexpr const char* robot_title_room = "vgrobottitle";
inline constexpr const char* robot_play_room = "vgrobotgame";
inline constexpr const char* robot_ending_room = "vgrobotending";

void define_robot_flight(engine::GameDef& def);
std::vector<engine::RoomDef> robot_flight_rooms();

// The pictures and sounds (art.cpp, sounds.cpp).
void define_robot_flight_art(engine::GameDef& def);
void define_robot_flight_sounds(engine::GameDef& def);
void paint_robot_title_backdrop(engine::Image& img);
void paint_robot_ending_backdrop(engine::Image& img);

}  // namespace coinville
