// city02's walkers, its traffic, and the theatre-goers' walk-on and talk.
#include "districts/city/streets/theatre_goers.h"

#include "core/game_state.h"
#include "core/kinds.h"
#include "core/still_picture.h"
#include "core/var_names.h"
#include "core/walkin.h"
#include "engine/numbers.h"

namespace coinville {

namespace {

// Fills the street with eight pacing walkers and the traffic, and sends a woman, a man and a girl
// across it once the theatreappear chain lets them. The talk zone has to be made before the woman,
// because her creation is what sets it moving at the group's speed. The talk's start halts those
// three while walkers and cars go on, and its last row calls release(), which ends it and sets
// them walking again.
constexpr double pace_left = -200, pace_right = 1000, walker_speed = 1, walker_animation = 0.1;
// Each walker starts at one of two places, at random.
constexpr double walker_starts[8][2] = {{-200, 200}, {600, 1000}, {300, 700}, {-50, 850},
                                        {500, 900},  {-150, 150}, {50, 450},  {350, 750}};
// The zone starts 70 px ahead of the woman (-30 against -100) and keeps that lead while both move
// 2 px per step. Without a talk she needs about 500 steps to reach 900.
constexpr double goer_speed = 2, goer_animation = 0.25, goers_gone_x = 900;
constexpr double zone_x = -30, woman_x = -100, man_x = -150, girl_x = -200, girl_y = 268;

const talk_if show_to_come = var_is(&control_object::magicplay, 0);
const talk_if show_past = var_is(&control_object::magicplay, 1);

// With magicplay 0 the rows run 0, 1, 2, 3 and release at 4; with 1 the talk is released at 2,
// after the two opening lines.
const talk_lines goers_lines = {
    {0, "HAVE  YOU  BEEN  TO  THE  THEATRE  YET?"},
    {1, "EVERYBODY  IS  TALKING  ABOUT  ITS  MAGIC  SHOW!"},
    {2, show_to_come, "DON'T  LOSE  ANY  TIME  IF  YOU  WANT  A  SEAT,"},
    {3, show_to_come, "THE  TICKETS  WILL  SURELY  RUN  OUT  SOON!"},
    {2, show_past, &city02control_object::release},
    {4, show_to_come, &city02control_object::release},
};

}  // namespace

// ---------------------------------------------------------------- the controller

void city02control_object::on_create() {
  engine::World& w = world();
  const engine::KindId walkers[] = {
      engine::kind_id<citypeople1_object>(), engine::kind_id<citypeople2_object>(),
      engine::kind_id<citypeople3_object>(), engine::kind_id<citypeople4_object>(),
      engine::kind_id<citypeople5_object>(), engine::kind_id<citypeople6_object>(),
      engine::kind_id<citypeople7_object>(), engine::kind_id<citypeople8_object>()};
  for (int k = 0; k < 8; ++k)
    w.create(walkers[k], walker_starts[k][random().integer(0, 1)], city_walker::walk_y);
  // Besides making the first cars this arms the car timer; without it no further car would come,
  // as next_car() re-arms the timer only when it has run out.
  with_street_traffic::on_create();
}

void city02control_object::on_step() {
  // Names room_controller, so a step defined in a class between it and this one would not run
  // here; the talk's two calls are made at the end instead.
  room_controller::on_step();
  if (take_appear_chain(*this, &control_object::theatreappear)) {
    make_talk_zone(*this, zone_x);
    create<theatrewoman_object>(woman_x, 256);
    create<theatreman_object>(man_x, 256);
    create<theatregirl_object>(girl_x, girl_y);
  }
  start_talk_on_fire();
  keep_talk_arrow();
}

const talk_lines& city02control_object::lines() const { return goers_lines; }

void city02control_object::on_talk_start(hero_object& hero) {
  show_still(hero, "herostandleft_sprite");
  each<theatre_goer>([](theatre_goer& g) { g.stop(); });
}

void city02control_object::release() {
  end_talk(talk);
  each<theatre_goer>([](theatre_goer& g) { g.walk_on(); });
}

// ---------------------------------------------------------------- walkers

void city_walker::on_create() {
  peoplemove = random().integer(1, 2);
  walk(peoplemove == 1 ? 1 : -1);
}

// direction must be 1 or -1, as it also scales the speed: walk(-1) on walker 3 shows
// citypeopleleft3_sprite at hspeed -1.
void city_walker::walk(int direction) {
  const std::string n = std::to_string(number_);
  set_sprite((direction > 0 ? "citypeopleright" : "citypeopleleft") + n + "_sprite");
  frame = 0;
  image_speed = walker_animation;
  hspeed = direction * walker_speed;
}

void city_walker::on_step() {
  if (engine::below(x, pace_left)) walk(1);
  else if (engine::above(x, pace_right)) walk(-1);
}

void city_walker::bind(engine::VarVisitor& v) { v(NAMED(peoplemove)); }

// ---------------------------------------------------------------- theatre-goers

theatrewoman_object::theatrewoman_object()
    : theatre_goer({"theatrewomanwalk_sprite", "theatrewomanstand_sprite", 0, "footstep2_sound"}) {}
theatreman_object::theatreman_object()
    : theatre_goer({"theatremanwalk_sprite", "theatremanstand_sprite", 2, "footstep1_sound"}) {}
theatregirl_object::theatregirl_object()
    : theatre_goer({"theatregirlwalk_sprite", "theatregirlstand_sprite", 0, nullptr}) {}

void theatre_goer::on_create() { walk_on(); }

// Going back to from_frame after a talk restores the man's lead of two frames over the woman, so
// that their footsteps do not fall together.
void theatre_goer::walk_on() {
  set_sprite(gait_.walk);
  frame = gait_.from_frame;
  image_speed = goer_animation;
  hspeed = goer_speed;
}

void theatre_goer::stop() {
  show_still(*this, gait_.stand);
  hspeed = 0;
}

void theatre_goer::on_step() {
  // Steps of 0.25 land on frame 1 exactly; a speed that does not divide 1 could step over it and
  // lose the sound.
  if (gait_.footstep && shows(gait_.walk) && engine::near(frame, 1)) play(gait_.footstep);
  if (engine::above(x, goers_gone_x)) destroy();
}

void theatrewoman_object::on_create() {
  theatre_goer::on_create();
  each<block2_object>([](block2_object& zone) { zone.hspeed = goer_speed; });
}

// A zone never used leaves the street with the group.
void theatrewoman_object::on_step() {
  if (engine::above(x, goers_gone_x)) destroy_all<block2_object>();
  theatre_goer::on_step();
}

void street_prop::on_create() {
  set_sprite(picture_);
  frame = 0;
  image_speed = animation_;
}

void define_theatre_goers(engine::GameDef& def) {
  // The bases are registered as groups so that each<theatre_goer>() can reach the woman, the man
  // and the girl together.
  def.kinds.add_group<city_walker>();
  def.kinds.add_group<theatre_goer>();
  def.kinds.add_group<street_prop>();
  add_kinds<city02control_object, citypeople1_object, citypeople2_object, citypeople3_object,
            citypeople4_object, citypeople5_object, citypeople6_object, citypeople7_object,
            citypeople8_object, theatrewoman_object, theatreman_object, theatregirl_object,
            buildings2_object, barbersign_object, bowlingsign_object>(def.kinds);
}

void lay_out_city02(engine::RoomDef& room) {
  room.place<barbersign_object>(150, 230);
  room.place<bowlingsign_object>(560, 130);
  room.place<buildings2_object>(330, 150);
}

}  // namespace coinville
