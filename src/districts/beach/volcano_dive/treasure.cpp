// The end of a dive: the hero lowered into the treasure room to take the find, the banner,
// and the way back to the beach.
#include "core/challenge.h"
#include "core/game_state.h"
#include "districts/beach/volcano_dive/volcano_dive.h"
#include "engine/numbers.h"

namespace coinville {

namespace {

// Lowers the hero out of the shaft into the treasure room, lets him take the find, shows the
// result and sends him back to a beach. The treasure room's control object creates one find from
// `artifact` and moves that counter on, so the hero learns which find it is by touching it. Taking
// it creates the banner object, whose timer 1 removes the hero and picks the next room.
constexpr double lower_speed = 2;
constexpr double leave_shaft_below = 234, enter_treasure_y = -110, find_reach_y = 182;
constexpr double find_x = 400;
constexpr double holding_animation = 0.25, held_frame = 2;
constexpr double artifacts = 4;
constexpr result_banner dive_banner{1, 0};  // its end timer is timer 1, its blink timer 0

// The finds, by `artifact` 1 to 4: where each lies under the hero's hands, and the picture of
// him holding it.
struct find_place {
  double y;
  std::string_view holding;
};
// Row `artifact` - 1, so artifact 3 is the harp in `finds[2]`. Both take_find() and the treasure
// room use these indexes, and `artifacts` must equal the number of rows.
constexpr find_place finds[] = {{298, "herovase_sprite"},
                                {306, "herolamp_sprite"},
                                {300, "heroharp_sprite"},
                                {296, "herohourglass_sprite"}};

}  // namespace

// ---------------------------------------------------------------- the end hero

void dive_end_hero::on_create() {
  set_sprite(hanging_);
  frame = 0;
  image_speed = 0;
  vspeed = lower_speed;
  each<diverope_object>([](diverope_object& rope) { rope.vspeed = lower_speed; });
  each<divelight_object>([](divelight_object& light) { light.vspeed = lower_speed; });
}

void dive_end_hero::on_step() {
  if (shows(hanging_) && engine::above(y, leave_shaft_below)) {
    // He enters from above the room's top edge. From -110 at 2 a step he is exactly at 182 after
    // 146 steps, which the `near` test below relies on. The new picture also keeps this branch
    // from running twice.
    y = enter_treasure_y;
    set_sprite(landing_);
    frame = 0;
    world().goto_next();
    return;
  }
  if (shows(landing_) && engine::near(y, find_reach_y)) take_find();
}

// The touch tests have to come before the finds are destroyed. Changing to the holding picture
// also ends the landing test in on_step(), though his y stays at 182.
void dive_end_hero::take_find() {
  vspeed = 0;
  const std::string_view holding = touching<vase_object>()        ? finds[0].holding
                                   : touching<lamp_object>()      ? finds[1].holding
                                   : touching<harp_object>()      ? finds[2].holding
                                   : touching<hourglass_object>() ? finds[3].holding
                                                                  : std::string_view();
  if (!holding.empty()) {
    set_sprite(holding);
    frame = 0;
    image_speed = holding_animation;
  }
  create<diveend_object>(0, 0);
  destroy_all<vase_object>();
  destroy_all<lamp_object>();
  destroy_all<harp_object>();
  destroy_all<hourglass_object>();
}

void dive_end_hero::on_animation_end() {
  for (const find_place& f : finds)
    if (shows(f.holding)) {
      // Without this the three frames would start over and he would reach down again; frame 2
      // holds the find up.
      frame = held_frame;
      image_speed = 0;
    }
}

// ---------------------------------------------------------------- the treasure room

void diveendcontrol_object::on_create() {
  write(&control_object::divepossible, 1);
  const double artifact = read(&control_object::artifact);
  switch (int(artifact)) {
    case 1: create<vase_object>(find_x, finds[0].y); break;
    case 2: create<lamp_object>(find_x, finds[1].y); break;
    case 3: create<harp_object>(find_x, finds[2].y); break;
    case 4: create<hourglass_object>(find_x, finds[3].y); break;
    default: break;
  }
  // Counts 1, 2, 3, 4 and back to 1, so the next dive has the next find. A value of 0 creates no
  // find but still moves on to 1.
  write(&control_object::artifact, artifact >= artifacts ? 1 : artifact + 1);
}

void dive_find::on_create() {
  set_sprite(picture_);
  image_speed = 0;
}

// ---------------------------------------------------------------- the banner and the way back

diveend_object::diveend_object() { depth = text_depth; }

double diveend_object::outcome() const {
  return second_dive(*this) ? read(&control_object::gamediveplus) : read(&control_object::gamedive);
}

void diveend_object::on_create() {
  endgamecolor = 1;
  dive_banner.start(*this, outcome());
}

void diveend_object::on_timer(int n) {
  if (n == dive_banner.blink_timer) {
    dive_banner.blink(*this, endgamecolor);
    return;
  }
  if (n != 1) return;
  // He came along from the shaft through a change of room, so leaving this room would not remove
  // him.
  destroy_all<diveheroendright_object>();
  destroy_all<diveheroendleft_object>();
  if (!second_dive(*this)) {
    world().goto_room("beach03");
  } else if (read(&control_object::gamediveplus) == 1) {
    // A first dive leads back to beach03 whatever its result. A second one does so only when
    // `gamediveplus` is 1; otherwise it ends in beach02.
    write(&control_object::divedisappear, 0);
    world().goto_room("beach03");
  } else {
    world().goto_room("beach02");
  }
}

void diveend_object::on_draw(engine::Canvas& c) {
  result_banner::draw(c, *this, outcome(), endgamecolor);
}

void diveend_object::bind(engine::VarVisitor& v) { v("endgamecolor", endgamecolor); }

}  // namespace coinville
