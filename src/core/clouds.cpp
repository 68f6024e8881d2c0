/*
 * Moves the clouds left at each kind's own drift, wraps them round the room, and makes or removes
 * the whole set.
 */
#include "core/clouds.h"

namespace coinville {

namespace {
constexpr double room_width = 800;
}  // namespace

void cloud_base::on_create() {
  set_sprite(sprite_);
  image_speed = 0;
  hspeed = -drift_;
}

void cloud_base::on_step() {
  if (sprite == engine::no_sprite) return;
  const engine::Sprite& picture = world().def().sprites.get(sprite);
  const double right_edge = x - picture.origin_x + picture.width;
  // With a centred picture 100 wide, x -50 becomes 850, so the left edge comes back in at 800.
  if (right_edge <= 0) x += room_width + picture.width;
}

void keep_clouds(const engine::Instance& by) {
  if (by.exists<cloud_base>()) return;
  by.create<cloud1_object>(40, 50);
  by.create<cloud1_object>(720, 50);
  by.create<cloud2_object>(360, 50);
  by.create<smallcloud1_object>(240, 60);
  by.create<smallcloud2_object>(600, 60);
}

void remove_clouds(const engine::Instance& by) { by.destroy_all<cloud_base>(); }

}  // namespace coinville
