#pragma once
// Placeholder backgrounds of the town's rooms in the shared palette: sky bands, far
// shapes, the district's buildings or trees, the pavement and the road, with the doors
// drawn where the door zones stand. Neighbouring rooms meet at the seams.
#include <vector>

#include "engine/image.h"
#include "engine/room.h"

namespace coinville {

enum class Scenery { home, park, beach, carnival, zoo, city };
enum class Interior { house, diner, arcade, dojo };

// The building a street door belongs to, drawn around the door.
enum class Frontage { house, diner, arcade, dojo, zoo_gate };
struct Entrance {
  double x;  // the door's middle
  Frontage front;
};

// `variant` varies the buildings from room to room; the entrances' buildings stand
// among them where their doors are.
engine::BackgroundPainter street_backdrop(Scenery scenery, int variant,
                                         std::vector<Entrance> entrances);
// `doors` are the x of the doors in the back wall.
engine::BackgroundPainter indoor_backdrop(Interior interior, std::vector<double> doors);

// The layers every street room of a district shares, for districts that paint their own
// buildings between them: the sky with the far shapes, and the pavement with the road.
void paint_street_sky(engine::Image& img, Scenery scenery);
void paint_street_ground(engine::Image& img, Scenery scenery);

}  // namespace coinville
