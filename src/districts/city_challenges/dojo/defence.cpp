// The dojo's test: the walk to the hero's place, the clock and the pace of the throws, the
// balloons in their three lanes, the kicks that burst them and the hits that soak the hero.
#include <algorithm>

#include "core/game_state.h"
#include "core/still_picture.h"
#include "core/text.h"
#include "core/var_names.h"
#include "districts/city_challenges/dojo/dojo.h"
#include "engine/numbers.h"

namespace coinville {

using engine::Key;

namespace {

constexpr double place_x = 250, place_y = 260;
constexpr double bow_speed = 0.05, bow_steps = 60;

constexpr double clock_fall = 2, pace_fall = 2, full_pace = 2000;
constexpr double first_throw = 50, throwing_ends = 200;
constexpr double throw_animation = 0.5, balloon_delay = 9;
constexpr double balloon_x = 523, balloon_speed = 5, balloon_gone_x = -50;
constexpr int balloon_looks = 7;

constexpr double kick_animation = 0.25, kick_lock = 12, kick_shown = 20;
constexpr double dizzy_animation = 0.25;
constexpr double dizzy_sway = 12, dizzy_recover = 86, dizzy_steps = 90;
constexpr double final_attempt = 3;
constexpr int splash_drops = 10;

constexpr const char* stance = "herodojo_object";
constexpr const char* dizzy_picture = "herodizzy_sprite";

// The three lanes, high to low: where the balloon flies, how the master throws it and which
// kick bursts it.
struct Lane {
  double y;
  const char* throw_picture;
  const char* kick_picture;
};
constexpr Lane lanes[] = {
    {242, "ninjathrow_sprite", "herodojokickhigh_sprite"},
    {264, "ninjathrow_sprite", "herodojokick_sprite"},
    {286, "ninjathrowlow_sprite", "herodojokicklow_sprite"},
};
const Lane& lane_of(int n) { return lanes[size_t(std::clamp(n, 1, 3) - 1)]; }

// The pace: the steps to the next throw, by where the counter stands (from 2000 down).
struct Pace {
  double from;
  double wait;
};
constexpr Pace pace_table[] = {{1500, 60}, {1000, 50}, {500, 40}, {0, 30}};
constexpr double fastest_wait = 20;

int lane_of_key(Key k) {
  switch (k) {
    case Key::up: return 1;
    case Key::right:
    case Key::fire: return 2;
    case Key::down: return 3;
    default: return 0;
  }
}

dojohero_object* ready_defender(const engine::Instance& by) {
  if (!by.exactly_one<dojohero_object>()) return nullptr;
  dojohero_object* d = by.first<dojohero_object>();
  return d->dizzy() ? nullptr : d;
}

void bow(engine::Instance& figure) {
  figure.set_sprite("herodojobow_sprite");
  figure.frame = 0;
  figure.image_speed = bow_speed;
  ninja_shows(figure, "ninjabow_sprite", bow_speed);
}

}  // namespace

double throw_interval(double ninjacounter) {
  for (const Pace& p : pace_table)
    if (engine::at_least(ninjacounter, p.from)) return p.wait;
  return fastest_wait;
}

// ---------------------------------------------------------------- the walk to the place

void dojoherostart_object::on_create() {
  set_sprite("herowalkleft_sprite");
  frame = 0;
  walk(heading::left);
}

void dojoherostart_object::on_step() {
  hero_standin::on_step();
  if (!shows("herowalkleft_sprite") || !engine::at_most(x, place_x)) return;
  create<dojointro_object>(0, 0);
  hspeed = 0;
  x = place_x;
  y = place_y;
  bow(*this);
  timer[0] = bow_steps;
}

void dojoherostart_object::on_timer(int n) {
  if (n != 0) return;
  show_still(*this, stance);
  ninja_shows(*this, "ninjaleft_sprite");
}

// ---------------------------------------------------------------- the control

void dojogamecontrol_object::on_create() {
  dojotime = challenge_time;
  ninjacounter = full_pace;
  attempt = 1;
  make_timebar<dojobar_object>(*this);
  timer[0] = first_throw;
}

void dojogamecontrol_object::bind(engine::VarVisitor& v) {
  v(NAMED(dojotime))(NAMED(ninjacounter))(NAMED(attempt))(NAMED(ninjachoose));
}

void dojogamecontrol_object::on_step() {
  if (exactly_one<dojohero_object>() && read(&control_object::dojoplay) != 1) dojotime -= clock_fall;
  if (ready_defender(*this)) ninjacounter -= pace_fall;
  win_when_time_is_up();
}

// The win waits for a ready defender (a clock run out while he is dizzy wins once he stands
// again) and comes once; balloons still in flight do not hold it up.
void dojogamecontrol_object::win_when_time_is_up() {
  dojohero_object* defender = ready_defender(*this);
  if (!engine::below(dojotime, 0) || !defender || exists<dojoend_object>()) return;
  write(&control_object::dojoplay, 1);
  write(&control_object::gamedojo, 1);
  ninja_shows(*this, "ninjaleft_sprite");
  create<dojoherofinish_object>(defender->x, defender->y);
  defender->destroy();
  timer[2] = dizzy_steps;
  create<dojoend_object>(0, 0);
}

void dojogamecontrol_object::on_timer(int n) {
  if (n == 0) throw_balloon();
  if (n == 1) {
    const Lane& lane = lane_of(int(ninjachoose));
    create<ninjaorb_object>(balloon_x, lane.y);
  }
  if (n == 2) {
    // The bow after a win, in the place the defender kept.
    if (auto* place = first<dojoherofinish_object>()) {
      create<dojoheroend_object>(place->x, place->y);
      place->destroy();
    }
  }
}

// A throw while the defender is ready, its balloon 9 steps later; the rhythm goes on while
// he is dizzy, without throws, until the last 100 steps of the clock.
void dojogamecontrol_object::throw_balloon() {
  if (engine::at_most(dojotime, throwing_ends)) return;
  ninjachoose = random().integer(1, 3);
  if (ready_defender(*this)) {
    ninja_shows(*this, lane_of(int(ninjachoose)).throw_picture, throw_animation);
    timer[1] = balloon_delay;
  }
  timer[0] = throw_interval(ninjacounter);
}

void dojogamecontrol_object::on_draw(engine::Canvas& c) {
  static constexpr const char* attempts[] = {"FIRST  ATTEMPT", "SECOND  ATTEMPT", "FINAL  ATTEMPT"};
  draw_time_label(c, *this);
  const int k = int(attempt) - 1;
  if (k >= 0 && k < 3) draw_text(c, *this, 10, 2, attempts[k], engine::white, engine::Align::left);
}

// ---------------------------------------------------------------- the defender

void dojohero_object::on_create() {
  heromove = 0;
  show_still(*this, stance);
}

void dojohero_object::bind(engine::VarVisitor& v) { v(NAMED(heromove)); }

bool dojohero_object::dizzy() const { return shows(dizzy_picture); }

void dojohero_object::on_key_pressed(Key k) {
  const int lane = lane_of_key(k);
  if (lane != 0 && heromove == 0) kick(lane);
}

void dojohero_object::kick(int lane) {
  heromove = 1;
  set_sprite(lane_of(lane).kick_picture);
  frame = 0;
  image_speed = kick_animation;
  play("letter_sound");
  timer[0] = kick_lock;
  timer[1] = kick_shown;
}

void dojohero_object::on_timer(int n) {
  auto* control = first<dojogamecontrol_object>();
  switch (n) {
    case 0:
      if (!dizzy()) heromove = 0;
      return;
    case 1:
      if (!dizzy()) show_still(*this, stance);
      return;
    case 2:
      heromove = 0;
      if (control) control->attempt += 1;
      show_still(*this, stance);
      return;
    case 3: show_still(*this, dizzy_picture, 2); return;
    case 4: show_still(*this, dizzy_picture, 3); return;
    case 5:
      create<dojoheroend_object>(x, y);
      destroy();
      return;
    default: return;
  }
}

// A balloon bursts on the kick of its lane from the kick's second frame; any other touch
// of a ready or kicking defender soaks him.
void dojohero_object::on_touch(engine::Instance& other) {
  auto* balloon = other.as<ninjaorb_object>();
  if (!balloon || balloon->bursting() || dizzy()) return;
  const bool right_kick = shows(lane_of(balloon->lane()).kick_picture);
  if (right_kick && engine::at_least(frame, 1)) {
    balloon->burst();
  } else if (!right_kick) {
    soaked(*balloon);
  }
}

void dojohero_object::soaked(engine::Instance& balloon) {
  heromove = 1;
  set_sprite(dizzy_picture);
  frame = 0;
  image_speed = dizzy_animation;
  play("hit_sound");
  write(&dojogamecontrol_object::ninjacounter, full_pace);
  if (auto* host = first<dojocontrol_object>()) host->dojocoins = std::max(0.0, host->dojocoins - 1);
  for (int i = 0; i < splash_drops; ++i) create<orbdropleft_object>(balloon.x, balloon.y);
  destroy_all<ninjaorb_object>();
  timer[3] = dizzy_sway;
  timer[4] = dizzy_recover;
  if (read(&dojogamecontrol_object::attempt) < final_attempt) {
    timer[2] = dizzy_steps;
    return;
  }
  write(&control_object::dojoplay, 1);
  write(&control_object::gamedojo, 2);
  timer[5] = dizzy_steps;
  create<dojoend_object>(0, 0);
}

// ---------------------------------------------------------------- balloons and splashes

void ninjaorb_object::on_create() {
  set_sprite("ninjaorb_sprite");
  frame = random().integer(0, balloon_looks - 1);
  image_speed = 0;
  hspeed = -balloon_speed;
}

// A balloon goes while the hero is soaked, and once it has flown out of the room.
void ninjaorb_object::on_step() {
  const dojohero_object* d = exactly_one<dojohero_object>() ? first<dojohero_object>() : nullptr;
  if ((d && d->dizzy()) || engine::below(x, balloon_gone_x)) destroy();
}

void ninjaorb_object::on_animation_end() {
  if (bursting()) destroy();
}

int ninjaorb_object::lane() const {
  for (int n = 1; n <= 3; ++n)
    if (engine::near(y, lane_of(n).y)) return n;
  return 2;
}

bool ninjaorb_object::bursting() const { return shows("ninjaorbflash_sprite"); }

void ninjaorb_object::burst() {
  play("knighthit_sound");
  hspeed = 0;
  set_sprite("ninjaorbflash_sprite");
  frame = 0;
  image_speed = 0.5;
  for (int i = 0; i < splash_drops; ++i) create<orbdropright_object>(x, y);
}

// Sideways 2.0 to 5.0 and up 5.0 to 8.0, each in sixteen steps of 0.2.
void orb_drop::on_create() {
  show_still(*this, "jumpfishdrop_sprite");
  hspeed = way_ * (2 + 0.2 * random().integer(0, 15));
  vspeed = -(5 + 0.2 * random().integer(0, 15));
}

void orb_drop::on_step() {
  gravity = 0.6;
  if (y > 600) destroy();
}

void dojoflame_object::on_create() {
  set_sprite("dojoflame_sprite");
  image_speed = 0.25;
}

}  // namespace coinville
