#include "core/bed/bed.h"

#include <cmath>

#include "core/game_state.h"
#include "core/hero.h"
#include "core/named.h"
#include "core/var_names.h"

namespace coinville {

namespace {

// Right of the house's door, its foot just clear of the hero who gets up at x 500.
constexpr double bed_x = 600, bed_y = 256;

}  // namespace

void bed_object::on_create() {
  set_sprite("bed1_sprite");
  frame = 0;
  image_speed = 0;
}

void bed_object::on_step() {
  keep_prompt();
  keep_notice();
  if (exactly_one<hero_object>()) bedmove = 0;
  animate_sleep();
}

// The prompt shows while the hero stands at the bed; the television keeps it while he
// stands at the set instead.
void bed_object::keep_prompt() {
  if (touching<hero_object>()) return write(&control_object::interactitem, 1);
  const hero_object* hero = first<hero_object>();
  const bool at_television =
      hero && world().touching_at(*hero, hero->x, hero->y, kind_named(*this, "television_object"));
  if (!at_television) write(&control_object::interactitem, 0);
}

// The word of a save or a load stays while the hero stands where he got up or nearer the
// bed; it goes as soon as he walks away (or goes to bed again, where the menu ends it).
void bed_object::keep_notice() {
  if (!saveloadcontrol_object::notice_showing(world())) return;
  const hero_object* hero = first<hero_object>();
  const double wake_distance = std::abs(x - saveloadcontrol_object::wake_x);
  if (!hero || std::abs(hero->x - x) > wake_distance) world().end_notice();
}

// Asleep means no hero, and none seated before the television either.
void bed_object::animate_sleep() {
  if (exists<hero_object>() || exists_named(*this, "herotelevision_object")) return;
  if (bedmove != 0 && bedmove != 2) return;
  set_sprite("bed2_sprite");
  frame = bedmove == 0 ? 0 : 1;
  bedmove += 1;
  timer[0] = sleep_steps;
}

void bed_object::on_timer(int n) {
  if (n != 0 || exists<hero_object>()) return;
  if (bedmove == 1) bedmove = 2;
  else if (bedmove == 3) bedmove = 0;
}

void bed_object::bind(engine::VarVisitor& v) { v(NAMED(bedmove)); }

void define_bed(engine::GameDef& def) {
  def.kinds.add<bed_object>();
  def.kinds.add<saveloadcontrol_object>();
  def.kinds.add<arrowsmagicbox_object>();
  define_bed_art(def);
  place_in_room(def, "house", {bed_object::kind_name, bed_x, bed_y, {}});
}

}  // namespace coinville
