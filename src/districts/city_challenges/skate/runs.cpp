// The two runs of room `skate`: their clock, cones and end, and the things of the road they
// count (cones, mailboxes and their flags), the miss counter and the end figures.
#include <algorithm>

#include "core/still_picture.h"
#include "districts/city_challenges/skate/skate.h"
#include "engine/numbers.h"

namespace coinville {

namespace {

constexpr double clock_rate = 2.8;
constexpr double last_cone_time = 300;
constexpr double cone_x = 850, lane_top = 260, lane_spread = 81, rider_lane_dy = 22;
constexpr double road_speed = 8, cone_speed = 9, gone_x = -100;
constexpr int max_shown_misses = 5;
constexpr double misses_to_lose = 5;
// The first cone comes 51 steps after the run starts.
constexpr double first_cone_steps = 51;

// The cone clearing's mailboxes come served already, their flags up.
double served_frame(const engine::Instance& by) { return by.exists<conecontrol_object>() ? 1 : 0; }

// A cone knocks against a figure of the road only within its lane: from 2 to 46 px below
// the figure's feet line, as their depths tell.
bool in_lane(const engine::Instance& cone, const engine::Instance& figure) {
  return !engine::below(cone.depth, figure.depth - 24) && !engine::above(cone.depth, figure.depth + 20);
}

}  // namespace

// ---------------------------------------------------------------- a run

skate_run::skate_run(rules r) : rules_(r) { depth = text_depth; }

void skate_run::on_create() {
  skatetime = challenge_time;
  skatepoints = 0;
  difficulty = rules_.spacing[0];
  create<skatemissed_object>(400, 20);
  make_timebar();
  timer[0] = first_cone_steps;
}

void skate_run::on_step() {
  const bool riding = exactly_one<heroskate_object>();
  if (riding) skatetime -= clock_rate;
  if (engine::below(skatetime, 4000) && difficulty == rules_.spacing[0]) difficulty = rules_.spacing[1];
  if (engine::below(skatetime, 2000) && difficulty == rules_.spacing[1]) difficulty = rules_.spacing[2];
  // The misses are tested first: a fifth miss as the time runs out loses.
  if (riding && !engine::below(skatepoints, misses_to_lose)) return end_run(2);
  if (riding && engine::below(skatetime, 0)) end_run(1);
}

void skate_run::on_timer(int n) {
  if (n != 0 || !engine::above(skatetime, last_cone_time)) return;
  send_cone();
  timer[0] = difficulty;
}

void skate_run::send_cone() { create<cone_object>(cone_x, next_cone_lane()); }

double skate_run::next_cone_lane() { return lane_top + random().real(lane_spread); }

void skate_run::end_run(double outcome) {
  heroskate_object* rider = first<heroskate_object>();
  write(rules_.play, 1);
  write(rules_.result, outcome);
  if (outcome == 1) write(&control_object::skatepossible, 1);
  make_end_figures(rider->x, rider->y);
  rider->destroy();
}

void skate_run::on_draw(engine::Canvas& c) { draw_time_label(c, *this); }

void skate_run::bind(engine::VarVisitor& v) {
  v("skatetime", skatetime)("skatepoints", skatepoints)("difficulty", difficulty);
}

skatecontrol_object::skatecontrol_object()
    : skate_run({{50, 40, 30}, &control_object::skateplay, &control_object::gameskate}) {}

// One cone in four comes in the rider's lane, where it meets him if he stays in it.
double skatecontrol_object::next_cone_lane() {
  const heroskate_object* rider = first<heroskate_object>();
  coneposition = random().integer(rider ? 1 : 2, 4);
  return coneposition == 1 ? rider->y + rider_lane_dy : skate_run::next_cone_lane();
}

void skatecontrol_object::bind(engine::VarVisitor& v) {
  skate_run::bind(v);
  v("coneposition", coneposition);
}

void skatecontrol_object::make_timebar() const { coinville::make_timebar<skatebar_object>(*this); }

void skatecontrol_object::make_end_figures(double at_x, double at_y) const {
  create<skateend_object>(0, 0);
  create<heroskateend_object>(at_x, at_y);
}

conecontrol_object::conecontrol_object()
    : skate_run({{30, 25, 20}, &control_object::coneplay, &control_object::gamecone}) {}

void conecontrol_object::make_timebar() const { coinville::make_timebar<conebar_object>(*this); }

void conecontrol_object::make_end_figures(double at_x, double at_y) const {
  create<coneend_object>(0, 0);
  create<heroconeend_object>(at_x, at_y);
}

// ---------------------------------------------------------------- the miss counter

void skatemissed_object::on_create() {
  show_still(*this, "fishingmissed_sprite");
  depth = text_depth;
}

void skatemissed_object::on_step() {
  const skate_run* run = first<skate_run>();
  const double misses = run ? run->skatepoints : 0;
  frame = std::min<double>(max_shown_misses, misses);
}

// ---------------------------------------------------------------- cones

void cone_object::on_create() {
  set_sprite("cone_sprite");
  image_speed = 0;
  hspeed = -cone_speed;
}

void cone_object::on_step() {
  depth = 172 - y;
  if (!engine::below(x, gone_x)) return;
  // Only in the cone clearing, and only while it is being ridden, is a cone let past a miss.
  if (exactly_one<conecontrol_object>() && exactly_one<heroskate_object>()) {
    first<conecontrol_object>()->skatepoints += 1;
    play("sadface_sound");
  }
  destroy();
}

void cone_object::on_touch(engine::Instance& other) {
  if (!in_lane(*this, other)) return;
  create<conespin_object>(x, y);
  destroy();
}

void conespin_object::on_create() {
  play("cone_sound");
  // A bumped cone is a miss in the mail delivery only.
  if (skatecontrol_object* mail = first<skatecontrol_object>()) mail->skatepoints += 1;
  if (exists<heroskate_object>() && read(&control_object::gameskate) == 0) play("sadface_sound");
  set_sprite("conespin_sprite");
  image_speed = 0.25;
  hspeed = 2;
  vspeed = -15;
}

void conespin_object::on_step() {
  gravity = 0.6;
  depth = 172 - y;
  if (engine::above(y, 600)) destroy();
}

// ---------------------------------------------------------------- mailboxes

void mailbox_object::on_create() {
  show_still(*this, "mailbox_sprite", served_frame(*this));
  hspeed = -road_speed;
  depth = 15;
}

void mailbox_object::on_step() {
  if (!engine::below(x, gone_x)) return;
  if (skatecontrol_object* mail = first<skatecontrol_object>(); mail && engine::near(frame, 0)) {
    mail->skatepoints += 1;
    if (exists<heroskate_object>()) play("sadface_sound");
  }
  destroy();
}

// The first letter to reach an unfed mailbox feeds it and is used up; later ones fly on.
void mailbox_object::on_touch(engine::Instance& letter) {
  if (!engine::near(frame, 0)) return;
  letter.destroy();
  play("happyface_sound");
  frame = 1;
  each<mailboxflag_object>([](mailboxflag_object& flag) { flag.frame = 1; });
}

void mailboxflag_object::on_create() {
  show_still(*this, "mailboxflag_sprite", served_frame(*this));
  hspeed = -road_speed;
  depth = 16;
}

void mailboxflag_object::on_step() {
  if (engine::below(x, gone_x)) destroy();
}

// ---------------------------------------------------------------- the end

// Won or lost, the run goes back to the mailman: he takes his board back there and tells
// the hero how it went (and, after a lost mail round, offers the cone run).
void skate_result::finish() { back_to("city08"); }

void board_end_pose::on_create() {
  const bool won = read(result_) == 1;
  show_still(*this, won ? "heroskatewin_sprite" : "heroskatelose_sprite");
  if (won) timer[0] = 15;
}

// The cheer changes picture every 15 steps.
void board_end_pose::on_timer(int n) {
  if (n == 0) {
    frame = 1;
    timer[1] = 15;
  } else if (n == 1) {
    frame = 0;
    timer[0] = 15;
  }
}

}  // namespace coinville
