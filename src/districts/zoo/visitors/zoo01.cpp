// zoo01, the zoo's gate: the flamingos, and the woman with her two girls who walk through
// once on their way to the seal after the hero has been to zoo02.
#include "core/game_state.h"
#include "core/still_picture.h"
#include "core/walkin.h"
#include "districts/zoo/animals/animals.h"
#include "districts/zoo/visitors/visitors.h"
#include "engine/numbers.h"

namespace coinville {

namespace {

constexpr double family_speed = 2, family_animation = 0.25;
constexpr double gone_x = 900;
// All start left of x 0 and move at the same speed, so their spacing holds: the zone is 70 px
// ahead of the woman, and the girls follow 50 and 100 px behind her.
constexpr double zone_x = -30, woman_x = -100, woman_y = 256;
constexpr double yellow_x = -150, orange_x = -200, girl_y = 268;

const talk_lines woman_lines = {
    {0, "MY  CHILDREN  CAN'T  WAIT  TO  SEE  ZOVI  THE  SEAL!"},
    {1, "TO  BE  HONEST,"},
    {2, "I'M  LOOKING  FORWARD  TO  IT  JUST  AS  MUCH!"},
    {3, &zoo01control_object::send_family_on},
};

void each_of_family(const engine::Instance& by, void (zoo_family_member::*act)()) {
  by.each<zoowoman_object>([&](zoo_family_member& m) { (m.*act)(); });
  by.each<zoogirlyellow_object>([&](zoo_family_member& m) { (m.*act)(); });
  by.each<zoogirlorange_object>([&](zoo_family_member& m) { (m.*act)(); });
}

}  // namespace

void zoo01control_object::on_create() { make_flamingos(*this); }

void zoo01control_object::on_step() {
  if (take_appear_chain(*this, &control_object::zooappear)) {
    // The zone has to be there before the woman, because her on_create() sets the existing zone
    // moving. Made after her, it would stay at x -30 while she walked on.
    make_talk_zone(*this, zone_x);
    create<zoowoman_object>(woman_x, woman_y);
    create<zoogirlyellow_object>(yellow_x, girl_y);
    create<zoogirlorange_object>(orange_x, girl_y);
  }
  talk_controller::on_step();
}

const talk_lines& zoo01control_object::lines() const { return woman_lines; }

bool zoo01control_object::may_start_talk() const { return exists<zoowoman_object>(); }

// The family comes from the hero's left.
void zoo01control_object::on_talk_start(hero_object& hero) {
  show_still(hero, "herostandleft_sprite");
  each_of_family(*this, &zoo_family_member::stop);
}

void zoo01control_object::send_family_on() {
  end_talk(talk);
  each_of_family(*this, &zoo_family_member::walk_on);
}

// ---------------------------------------------------------------- the family

void zoo_family_member::on_create() {
  walk_on();
  if (leads_) each<block2_object>([](block2_object& zone) { zone.hspeed = family_speed; });
}

void zoo_family_member::walk_on() {
  set_sprite(walk_);
  image_speed = family_animation;
  hspeed = family_speed;
}

void zoo_family_member::stop() {
  show_still(*this, stand_);
  hspeed = 0;
  // Each of the three members does this when the family stops, and the repeats change nothing.
  // walk_on() does not start the zone again; only the woman's creation sets it moving.
  each<block2_object>([](block2_object& zone) { zone.hspeed = 0; });
}

void zoo_family_member::on_step() {
  // At a quarter of a frame per step the animation reaches frame 1 once in each round, which gives
  // one footstep a round. The test for the walk picture keeps her silent while she stands.
  if (leads_ && shows(walk_) && engine::near(frame, 1)) play("footstep2_sound");
  if (!engine::above(x, gone_x)) return;
  // The woman is the first to pass x 900, so the zone goes with her, while the girls walk on and
  // remove themselves later.
  if (leads_) destroy_all<block2_object>();
  destroy();
}

}  // namespace coinville
