#pragma once
// The road race, the video game of cabinet 1: its kinds, pictures and sounds, and its four
// rooms in their order (title, start lights, race, congratulations).
#include <vector>

#include "engine/world.h"

namespace coinville {

inline constexpr const char* race_title_room = "vgracetitle";
inline constexpr const char* race_lights_room = "vgracebegin";
inline constexpr const char* race_room = "vgracegame";
inline constexpr const char* race_ending_room = "vgraceending";

void define_road_race(engine::GameDef& def);
std::vector<engine::RoomDef> road_race_rooms();

// The pictures, fonts and sounds (the art files and sounds.cpp).
void define_road_race_art(engine::GameDef& def);
void define_road_race_sounds(engine::GameDef& def);
void paint_race_title_backdrop(engine::Image& img);
void paint_race_lights_backdrop(engine::Image& img);
void paint_race_ending_backdrop(engine::Image& img);

}  // namespace coinville
