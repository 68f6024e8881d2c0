#pragma once
#include "engine/image.h"
#include "engine/world.h"

namespace coinville::security_art {

// Every picture, font and sound of the building and its inventor.
void define_pictures(engine::GameDef& def);
// The office building's front in city06, over the street.
void paint_office_front(engine::Image& img);
// A floor of the building: 0 the lobby, 1 to 10 the floors.
void paint_floor(engine::Image& img, int floor);

}  // namespace coinville::security_art
