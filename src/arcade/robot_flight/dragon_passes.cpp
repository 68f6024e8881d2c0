// The dragon passes: the swoop, the attack with its shots and lane changes, and the next pass.
#include <cmath>

#include "arcade/robot_flight/control.h"
#include "arcade/robot_flight/depths.h"
#include "arcade/robot_flight/dragons.h"

namespace coinville {

namespace {

constexpr double swoop_x = 1200, swoop_low_y = 300, swoop_high_y = 100;
constexpr double attack_x = -400;
// The spacing must stay equal to lane_gap, and a dragon must start exactly on one of these
// heights, because lanes_to_move() compares y with them for equality.
constexpr double lanes[] = {120, 200, 280};
constexpr double lane_gap = 80, lane_speed = 4;
constexpr double shots_per_pass = 6;

// The headings of the swoop's four turns: pattern 1 climbs first, pattern 2 dives first.
constexpr dragon_turns climb_first = {160, 180, 200, 180};
// At speed 7 a 20 degree slant shifts y by about 2.4 a step, so the 80 steps from turn 0 to turn 1
// cover some 190 px, and the 80 from turn 2 to turn 3 bring the dragon back.
constexpr dragon_turns dive_first = {200, 180, 160, 180};

// The head's lane change by its decision: 0 stay, else the lanes to go (down positive).
double lanes_to_move(double lane_y, double move) {
  if (move == 1) return 0;
  // Moves 2 and 3 lead to the two other lanes: from 120 to 200 or 280, from 280 to 200 or 120,
  // from 200 to 120 or 280. A y on neither outer lane counts as the middle one.
  if (lane_y == lanes[0]) return move == 2 ? 1 : 2;
  if (lane_y == lanes[2]) return move == 2 ? -1 : -2;
  return move == 2 ? -1 : 1;
}

// Timers of the attacking dragon.
namespace head_timer {
// Slots 0 to 3 are also the turn timers of dragon_segment, which stay unset here because the
// attacking dragon does not turn.
constexpr int halt = 0, shot = 1, decision = 2, lane_end = 3, leave = 4, bomb2 = 5, bomb3 = 6;
}
// The head starts at x -392 and flies 4 px a step, so 148 steps bring it to about x 200.
constexpr double first_halt = 148, first_shot = 180, first_decision = 200;
constexpr double stay_shot = 50, stay_decision = 70;
constexpr double moved_shot = 20, moved_decision = 40;
constexpr double leave_after = 50, bomb2_after = 5, bomb3_after = 10;
constexpr double leave_speed = 6;

// Starts a lane change of `lanes_down` lanes on a segment (nothing for 0), ended by its
// lane_end timer; returns whether it moves.
bool start_lane_change(engine::Instance& segment, double lanes_down) {
  if (lanes_down == 0) return false;
  segment.vspeed = lanes_down > 0 ? lane_speed : -lane_speed;
  // One lane takes 80 / 4 = 20 steps and two take 40, which ends the move exactly on a lane.
  segment.timer[head_timer::lane_end] = std::abs(lanes_down) * lane_gap / lane_speed;
  return true;
}

}  // namespace

// ---------------------------------------------------------------- the swoop

void send_swooping_dragon(const engine::Instance& by, double pattern) {
  by.create<vgdragon1_object>(swoop_x, pattern == 1 ? swoop_low_y : swoop_high_y);
}

double swoop_segment::turn_heading(int i) const {
  // Read anew at each turn, so the pattern must not change while a swoop is in flight, or its
  // segments would part ways.
  const dragon_turns& turns =
      read(&vgrobotcontrol_object::dragonpattern) == 2 ? dive_first : climb_first;
  return turns[size_t(i)];
}

void vgdragontail1_object::on_past_edge() {
  // The tail is the last of the chain, so the swoop is over once it has passed the edge.
  create<vgdragon2_object>(attack_x, lanes[random().integer(0, 2)]);
  destroy();
}

// ---------------------------------------------------------------- the attack

void vgdragonhead2_object::on_create() {
  // The base sets frame 0, so the shut jaw of frame 1 has to be chosen after this call.
  dragon_segment::on_create();
  frame = 1;
  dragonfire = 0;
  timer[head_timer::halt] = first_halt;
  timer[head_timer::shot] = first_shot;
  timer[head_timer::decision] = first_decision;
  vgrobotcontrol_object* control = first<vgrobotcontrol_object>();
  const double passes_before = control ? control->dragoncount : 0;
  // The first two passes throw fireballs, the third bombs, and later ones either. The count is
  // read before it is raised below.
  dragonattack = passes_before < 2 ? 1 : passes_before == 2 ? 2 : random().integer(1, 2);
  if (control) control->dragoncount += 1;
  const double crystals = control ? control->crystals : 0;
  if (passes_before == 0) {
    crystalshootfirst = 2;
    crystalshootsecond = 5;
  } else if (crystals < 7) {
    crystalshootfirst = random().integer(0, 2);
    crystalshootsecond = random().integer(3, 5);
  } else {
    crystalshootfirst = random().integer(0, 5);
    // With seven crystals caught only one more is offered: dragonfire is at most 5 when a shot is
    // due, so 6 never matches.
    crystalshootsecond = shots_per_pass;
  }
}

void vgdragonhead2_object::on_timer(int n) {
  switch (n) {
    case head_timer::halt:
      hspeed = vspeed = 0;
      // The head stops the whole chain in one step, which keeps the segments' spacing. All of them
      // exist by then, as the tail comes after 42 steps.
      each<attack_segment>([](attack_segment& s) { s.hspeed = s.vspeed = 0; });
      break;
    case head_timer::shot: shoot(); break;
    case head_timer::decision: decide(); break;
    case head_timer::lane_end:
      vspeed = 0;
      timer[head_timer::shot] = moved_shot;
      timer[head_timer::decision] = moved_decision;
      break;
    case head_timer::leave: leave(); break;
    case head_timer::bomb2: create<vgdragonbomb2_object>(x + 10, y + 12); break;
    case head_timer::bomb3: create<vgdragonbomb3_object>(x + 10, y + 12); break;
    default: break;
  }
}

bool vgdragonhead2_object::crystal_shot() const {
  return dragonfire == crystalshootfirst || dragonfire == crystalshootsecond;
}

void vgdragonhead2_object::shoot() {
  // With all eight crystals the head holds its fire, but decide() still counts the shots, so the
  // pass ends as usual.
  if (read(&vgrobotcontrol_object::crystals) == 8) return;
  frame = 0;
  const double from_x = x + 10, from_y = y + 12;
  if (crystal_shot()) {
    create<vgcrystal_object>(from_x, from_y);
    play("blink_sound");
  } else if (dragonattack == 1) {
    create<vgdragonfire_object>(from_x, from_y);
    play("dragonfire_sound");
  } else {
    create<vgdragonbomb1_object>(from_x, from_y);
    play("dragonfire_sound");
    // The later bombs leave 5 and 10 steps on, before the decision that follows the shot by 20
    // steps, so all three start from one lane.
    timer[head_timer::bomb2] = bomb2_after;
    timer[head_timer::bomb3] = bomb3_after;
  }
}

void vgdragonhead2_object::decide() {
  frame = 1;
  dragonfire += 1;
  if (dragonfire == shots_per_pass) {
    timer[head_timer::leave] = leave_after;
    return;
  }
  // Kept in a member because the segments behind read it later. The tail does so 42 steps on, and
  // the head's next decision is at least 60 steps away, so the value is still the right one.
  dragonmove = random().integer(1, 3);
  if (start_lane_change(*this, lanes_to_move(y, dragonmove))) return;
  timer[head_timer::shot] = stay_shot;
  timer[head_timer::decision] = stay_decision;
}

void vgdragonhead2_object::leave() {
  frame = 0;
  set_motion(0, leave_speed);
  each<attack_segment>([](attack_segment& s) { s.set_motion(0, leave_speed); });
}

void attack_segment::on_create() {
  dragon_segment::on_create();
  // Counted from the segment's own creation, so each one decides as many steps after the head as
  // it was created after it.
  timer[head_timer::decision] = first_decision;
}

// Follows the head's last decision on its own lane, as the head did.
void attack_segment::on_timer(int n) {
  if (n == head_timer::lane_end) {
    vspeed = 0;
    timer[head_timer::decision] = moved_decision;
  }
  if (n != head_timer::decision) return;
  const vgdragonhead2_object* head = first<vgdragonhead2_object>();
  // Without a new timer the segment keeps its lane until leave() sets the whole chain moving.
  if (!head || head->dragonfire == shots_per_pass) return;
  if (!start_lane_change(*this, lanes_to_move(y, head->dragonmove)))
    timer[head_timer::decision] = stay_decision;
}

void vgdragontail2_object::on_past_edge() {
  const double pattern = random().integer(1, 2);
  // Stored for turn_heading(), which the new segments ask at their turns; the argument below only
  // picks the starting height.
  write(&vgrobotcontrol_object::dragonpattern, pattern);
  send_swooping_dragon(*this, pattern);
  destroy();
}

// ---------------------------------------------------------------- shots

void dragon_shot::on_create() {
  depth = creature_depth;
  set_sprite(picture_);
  image_speed = 0.25;
  set_motion(0, speed_);
}

void dragon_shot::on_step() {
  if (x > 900) destroy();
}

void dragon_bomb::on_create() {
  dragon_shot::on_create();
  gravity = 0.25;
  gravity_direction = 270;
}

// Bounces along the bottom of the picture.
void dragon_bomb::on_step() {
  // The speed is set, not reversed, so every bounce rises equally: about 11 * 11 / (2 * 0.25) =
  // 242 px.
  if (y > 320) vspeed = -11;
  dragon_shot::on_step();
}

}  // namespace coinville
