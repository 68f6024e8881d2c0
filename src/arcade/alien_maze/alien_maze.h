#pragma once
// The alien maze chase, the video game of cabinet 2: an alien eats the energy dots of maze
// after maze while guards hunt him, in three worlds each closed by a boss. Its kinds,
// pictures and sounds, and its rooms in their order.
#include <vector>

#include "engine/world.h"

namespace coinville {

inline constexpr const char* alien_title_room = "vgalientitle";

void define_alien_maze(engine::GameDef& def);
// Title, story, the three worlds (intermission, three levels, boss room), then the four
// ending rooms.
std::vector<engine::RoomDef> alien_maze_rooms();

// A new game as it would stand in one of the game's rooms after the title: the game state
// with its start values, `bosslevel` that of the room's world (a script or test starting
// there). Does nothing in other rooms.
void alien_maze_new_game(engine::World& world);

// The pictures and sounds (the art files, sounds.cpp).
void define_alien_maze_art(engine::GameDef& def);
void define_alien_maze_sounds(engine::GameDef& def);

}  // namespace coinville
