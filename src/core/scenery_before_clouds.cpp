/*
 * Cuts the scenery that reaches into the clouds' band out of a room's finished backdrop. The room
 * keeps a function, which paints the bare sky afresh and compares it with the backdrop pixel by
 * pixel.
 */
#include "core/scenery_before_clouds.h"

#include <algorithm>

#include "core/clouds.h"

namespace coinville {

namespace {

// The pixels of the band that differ from the bare sky; an empty picture where none does.
engine::Image cut_from_sky(const engine::Image& backdrop, const engine::BackgroundPainter& bare_sky) {
  engine::Image sky(backdrop.width(), backdrop.height());
  bare_sky(sky);
  // A backdrop lower than the band would otherwise be read past its last row.
  const int rows = std::min(cloud_band_bottom, backdrop.height());
  engine::Image front(backdrop.width(), rows);
  bool any = false;
  for (int y = 0; y < rows; ++y)
    for (int x = 0; x < backdrop.width(); ++x) {
      // The match is exact, so bare_sky must paint just the sky the backdrop began with; a pixel
      // one shade off counts as scenery.
      if (backdrop.at(x, y) == sky.at(x, y)) continue;
      front.at(x, y) = backdrop.at(x, y);
      any = true;
    }
  return any ? front : engine::Image{};
}

}  // namespace

void scenery_before_clouds(engine::RoomDef& room, engine::BackgroundPainter bare_sky) {
  room.front_layer = [bare_sky = std::move(bare_sky)](const engine::Image& backdrop) {
    return cut_from_sky(backdrop, bare_sky);
  };
  room.front_layer_depth = scenery_before_clouds_depth;
}

void scenery_before_clouds(engine::RoomDef& room, Scenery scenery) {
  scenery_before_clouds(room, [scenery](engine::Image& img) { paint_street_sky(img, scenery); });
}

}  // namespace coinville
