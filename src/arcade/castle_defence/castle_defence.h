#pragma once
// The castle defence, the video game of cabinet 3: a knight on three lanes defends the castle
// gate against five timed waves of monsters and a final swordsman. Its kinds, pictures and
// sounds, and its five rooms in their order (title, story, play, ending, closing).
#include <vector>

#include "engine/world.h"

namespace coinville {

inline constexpr const char* knight_title_room = "vgknighttitle";
inline constexpr const char* knight_story_room = "vgknightstory";
inline constexpr const char* knight_play_room = "vgknightgame";
inline constexpr const char* knight_ending_room = "vgknightending";
inline constexpr const char* knight_closing_room = "vgknighttheend";

void define_castle_defence(engine::GameDef& def);
std::vector<engine::RoomDef> castle_defence_rooms();

// The pictures and sounds (art files, sounds.cpp).
void define_castle_defence_art(engine::GameDef& def);
void define_castle_defence_sounds(engine::GameDef& def);
void paint_castle_field(engine::Image& img);
void paint_castle_night(engine::Image& img);

}  // namespace coinville
