/*
 * Draws the lamps' three pictures from one ring with different fills, and changes a lamp's picture
 * when its attempt is decided. The lamps share one group, and light_lamp picks among them by kind
 * name.
 */
#include "core/score_lamps.h"

#include <string>

#include "core/art/sketch.h"
#include "core/frame_art.h"
#include "core/kinds.h"
#include "engine/numbers.h"

namespace coinville {

namespace {

namespace material = palette::material;

// A dark ring round a glowing disc.
engine::SpriteFrames lamp_picture(const palette::Shades& glow) {
  art::Sketch k(22, 22, 11, 11);
  k.layer({.shadow_width = 2});
  k.ellipse(0, 0, 9, 9, material::dark_cloth);
  // The glow goes over the middle of the dark disc, so a rim of 9 - 6 = 3 stays dark.
  k.layer();
  k.ellipse(0, 0, 6, 6, glow);
  return one_frame(k.render(), 11, 11);
}

}  // namespace

void score_lamp::on_create() {
  set_sprite("hammerpoint_sprite");
  image_speed = 0;
}

void light_lamp(const engine::Instance& by, double k, std::string_view look) {
  // The number is made whole first, as std::to_string of a double 3 would give "3.000000"; this
  // way it gives "hammerpoint3_object". A number such as 6 matches no lamp, and nothing changes.
  const std::string kind = "hammerpoint" + std::to_string(engine::whole(k)) + "_object";
  for (engine::Instance* lamp : by.world().all(engine::kind_id<score_lamp>())) {
    if (lamp->kind_name() != kind) continue;
    lamp->set_sprite(look);
    lamp->frame = 0;
  }
}

void define_score_lamps(engine::GameDef& def) {
  def.kinds.add_group<score_lamp>();
  add_kinds<hammerpoint1_object, hammerpoint2_object, hammerpoint3_object, hammerpoint4_object,
            hammerpoint5_object>(def.kinds);
  def.sprites.define("hammerpoint_sprite", [] { return lamp_picture(material::grey_cloth); });
  def.sprites.define("hammerpointgreen_sprite", [] { return lamp_picture(material::green_cloth); });
  def.sprites.define("hammerpointred_sprite", [] { return lamp_picture(material::red_cloth); });
}

}  // namespace coinville
