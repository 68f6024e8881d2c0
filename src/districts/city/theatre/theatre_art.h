#pragma once
// The theatre's pictures and sounds: its front on city03, the seller and the queue, the
// shadows in the dark, the billboard's bulbs; the hall, the magician and his tricks.
#include "engine/image.h"
#include "engine/world.h"

namespace coinville::theatre_art {

void define_street_pictures(engine::GameDef& def);
void define_show_pictures(engine::GameDef& def);
void define_show_sounds(engine::GameDef& def);

void paint_theatre_front(engine::Image& img);  // over city03's street
void paint_magic_hall(engine::Image& img);

// Every painted pixel of a picture turned into the dark blue of a figure seen in the dark,
// its outline kept in ink.
engine::SpriteFrames silhouette(engine::SpriteFrames picture);

}  // namespace coinville::theatre_art
