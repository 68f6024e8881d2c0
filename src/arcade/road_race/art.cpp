// All of the road race's pictures.
#include "arcade/road_race/art.h"

#include "arcade/road_race/road_race.h"

namespace coinville {

namespace race_art {

// Packs painted frames with their origin into the sprite record the engine takes, and registers
// the race's pictures group by group; the frames are taken by value and moved on, so a caller that
// moves them in copies no image.
engine::SpriteFrames frames_of(std::vector<engine::Image> frames, int origin_x, int origin_y,
                               bool precise) {
  return {.frames = std::move(frames), .origin_x = origin_x, .origin_y = origin_y,
          .precise = precise};
}

}  // namespace race_art

void define_road_race_art(engine::GameDef& def) {
  race_art::define_vehicle_pictures(def);
  race_art::define_road_pictures(def);
  race_art::define_scenery_pictures(def);
  race_art::define_display_pictures(def);
}

}  // namespace coinville
