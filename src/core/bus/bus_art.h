#pragma once
// The bus's pictures, backgrounds and sounds, made by code on first use.
#include "engine/room.h"
#include "engine/world.h"

namespace coinville {

// The bus with and without the hero aboard, the ride's cars, the stop sign and the map's
// cursor.
void define_bus_pictures(engine::GameDef& def);
void define_bus_sounds(engine::GameDef& def);

// The town seen from above with its five stops on the bus line, and the country road of
// the ride.
engine::BackgroundPainter bus_map_backdrop();
engine::BackgroundPainter bus_ride_backdrop();

}  // namespace coinville
