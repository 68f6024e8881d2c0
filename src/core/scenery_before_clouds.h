#pragma once
// Tall scenery before the clouds. The clouds drift at the top of the sky, drawn behind every
// actor; a tree, an awning or a tower block painted into a street's backdrop that reaches up
// among them must still stand in front of them, as the sky stays behind the scenery.
#include "core/art/backdrops.h"
#include "engine/room.h"

namespace coinville {

// What the room's backdrop paints over its bare sky within the clouds' band is laid again
// just in front of the clouds, behind every actor and every far thing of the sky.
void scenery_before_clouds(engine::RoomDef& room, engine::BackgroundPainter bare_sky);
// The same under the sky (and far shapes) every street room of the district starts from.
void scenery_before_clouds(engine::RoomDef& room, Scenery scenery);

}  // namespace coinville
