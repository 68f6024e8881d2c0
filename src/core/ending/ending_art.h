#pragma once
// The closing sequence's pictures and rooms.
#include "engine/world.h"

namespace coinville {

// endingpictures_sprite (21 frames: not won, then one scene per challenge) and
// endingcrowd_sprite (the crowd's two cheering frames).
void define_ending_art(engine::GameDef& def);

// The twenty-one framed pictures of endingpictures_sprite (pictures_art.cpp).
engine::SpriteFrames paint_closing_pictures();

// Behind the drifting pictures: an evening sky over the town.
void paint_show_backdrop(engine::Image& room);
// Behind the crowd: a festive square with bunting.
void paint_crowd_backdrop(engine::Image& room);
// The closing card, its letters blown up from game_font.
engine::BackgroundPainter closing_card(engine::GameDef& def);

}  // namespace coinville
