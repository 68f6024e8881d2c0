// The swordsman: his entry, volleys of beams and skulls, lane changes, the lunge, the stun,
// the hits that knock him back, the bounce off the gate and the reset by the restart flash.
#include "arcade/castle_defence/swordsman.h"

#include "arcade/castle_defence/control.h"
#include "arcade/castle_defence/gate.h"
#include "arcade/castle_defence/knight.h"
#include "engine/numbers.h"

namespace coinville {

namespace {

// The order carries meaning: while he recovers, on_timer() drops the numbers below
// walk_back_timer, release_timer excepted. A new timer has to go on the right side of that line.
enum timers { cast_timer, release_timer, shot_done_timer, after_shot_timer, landing_timer,
              approach_timer, slash_timer, lunge_timer, walk_back_timer, settle_timer,
              knock_back_timer };

constexpr double post_x = 400, walk_speed = 4, lunge_speed = 6, stun_x = 186;
constexpr double post_wait = 50, release_steps = 9, shot_done_steps = 25, after_shot_steps = 30;
constexpr double hop_up_steps = 19, hop_down_steps = 17, approach_wait = 20;
constexpr double approach_steps = 40, slash_pause = 13, stun_steps = 50, settle_steps = 20;
constexpr double knock_back_steps = 25, recover_steps = 50, bounce_steps = 11;
constexpr double held_slash_frame = 4;

// Two knights count as none, just as an empty room does.
bool knight_present(const engine::Instance& by) { return by.exactly_one<vgknight_object>(); }

}  // namespace

void vgswordsman_object::on_create() {
  height = lane_of(post_lane_y, y);
  intro = 0;
  attackpattern = 0;
  attacks = 2;
  jumppattern = 0;
  pose("vgswordsmanwalkleft_sprite", 0.25);
  hspeed = -walk_speed;
  write(&vgknightcontrol_object::beamspeed, 6);
}

void vgswordsman_object::pose(const char* sprite, double speed, double from_frame) {
  set_sprite(sprite);
  frame = from_frame;
  image_speed = speed;
}

void vgswordsman_object::on_lane() {
  hspeed = vspeed = gravity = 0;
  y = lane_y(post_lane_y, height);
}

void vgswordsman_object::take_post() {
  hspeed = 0;
  pose("vgswordsmanstand_sprite", 0);
  timer[cast_timer] = post_wait;
}

// Two shots at first and one more for each hit taken, so 7 after five hits.
void vgswordsman_object::refill_volley() { attacks = attackpattern + 2; }

void vgswordsman_object::on_step() {
  // An approach also starts at post_x with this same picture. Without the intro test he could take
  // his post again instead of setting off.
  if (shows("vgswordsmanwalkleft_sprite") && x == post_x && intro == 0) {
    intro = 1;
    take_post();
  }
  // On the way back he may miss 400: from the stun at 186, steps of 4 px bring him to 402. Hence
  // the >= and the correction of x.
  if (walking_right() && x >= post_x) {
    x = post_x;
    take_post();
  }
  if (slashing() && frame >= held_slash_frame - engine::tolerance) {
    frame = held_slash_frame;
    image_speed = 0;
  }
}

void vgswordsman_object::on_timer(int n) {
  const bool knight = knight_present(*this);
  // While he recovers only the release of a shot and his own recovery run on.
  if (recovering() && n != release_timer && n < walk_back_timer) return;
  switch (n) {
    case cast_timer:
      // Without a knight he holds the pose and asks again in the next step, so casting resumes
      // once there is one.
      if (!knight) {
        pose("vgswordsmanbeam_sprite", 0);
        timer[cast_timer] = 1;
        break;
      }
      pose("vgswordsmanbeam_sprite", 0.25);
      timer[release_timer] = release_steps;
      timer[shot_done_timer] = shot_done_steps;
      break;
    case release_timer:
      // Beams up to one hit taken, skulls at two, and either with even odds from three on.
      attackselect = attackpattern < 2 ? 1 : attackpattern == 2 ? 2 : random().integer(1, 2);
      if (attackselect == 1) create<vgbeam_object>(x - 40, y);
      else create<vgskull_object>(x - 50, y);
      break;
    case shot_done_timer:
      attacks -= 1;
      pose("vgswordsmanbeam_sprite", 0);
      timer[after_shot_timer] = after_shot_steps;
      break;
    case after_shot_timer:
      jumppattern = random().integer(0, 1);
      if (!knight) jumppattern = 0;
      // A hop puts off the choice between another shot and the approach; landing_timer makes it
      // once he is down.
      if (jumppattern == 1) {
        change_lane();
      } else if (attacks != 0) {
        timer[cast_timer] = 1;
      } else {
        refill_volley();
        if (knight) timer[approach_timer] = approach_wait;
        else timer[cast_timer] = 1;
      }
      break;
    case landing_timer:
      pose("vgswordsmanstand_sprite", 0);
      on_lane();
      if (attacks != 0) {
        timer[cast_timer] = 1;
      } else {
        refill_volley();
        timer[approach_timer] = approach_wait;
      }
      break;
    case approach_timer:
      // Without a knight he looks again in every step rather than waiting for good.
      if (!knight) {
        timer[approach_timer] = 1;
        break;
      }
      pose("vgswordsmanwalkleft_sprite", 0.25);
      hspeed = -walk_speed;
      // Forty steps at 4 px take him from 400 to 240 before the slash.
      timer[slash_timer] = approach_steps;
      break;
    case slash_timer:
      if (!knight) break;  // he walks on into the gate
      pose("vgswordsmanslash_sprite", 0.25);
      hspeed = 0;
      timer[lunge_timer] = slash_pause;
      break;
    // No timer is set to end the lunge; it runs until on_touch() meets a raised shield, the gate
    // or the flash.
    case lunge_timer: hspeed = -lunge_speed; break;
    case walk_back_timer:
      // A hit taken during the stun leaves the stun's 50-step timer running. Ignoring it here lets
      // the knock-back finish, and knock_back_timer then sets this timer anew.
      if (hit()) break;
      pose("vgswordsmanwalkright_sprite", 0.25);
      on_lane();
      hspeed = walk_speed;
      break;
    case settle_timer:
      // If the sword has struck him since, he is in the arc of the hit, which on_lane() would cut
      // short.
      if (stunned()) on_lane();
      break;
    case knock_back_timer:
      on_lane();
      pose("vgswordsmanrestart_sprite", 0);
      timer[walk_back_timer] = recover_steps;
      break;
    default: break;
  }
}

void vgswordsman_object::change_lane() {
  // Lane 3 can only go up and lane 1 only down, so the draw is for lane 2. The new height is
  // stored before the hop because landing takes y from it.
  bool up = height == 3;
  if (height == 2) {
    jumpdirection = random().integer(1, 2);
    up = jumpdirection == 1;
  }
  height += up ? -1 : 1;
  pose("vgswordsmanjump_sprite", 0);
  start_lane_hop(*this, up);
  timer[landing_timer] = up ? hop_up_steps : hop_down_steps;
}

void vgswordsman_object::on_touch(engine::Instance& other) {
  if (auto* knight = other.as<vgknight_object>()) {
    if (knight->shielding()) stun();
  } else if (other.is<vgknightsword_object>()) {
    // In his other poses the sword does nothing. A hit changes the pose, so the same swing does
    // not count again while he is thrown back.
    if (striking_sword(other) && (stunned() || walking_right())) take_hit();
  } else if (auto* gate = other.as<vggate_object>()) {
    // The gate's side first: a lunge costs it 1.
    if (slashing()) gate->take_hit();
    // This comes last because it changes the pose; before the slashing() test it would spare the
    // gate.
    bounce();
  } else if (other.is<vgknightflash_object>()) {
    reset();
  }
}

void vgswordsman_object::stun() {
  play("knightshield_sound");
  x = stun_x;
  hspeed = 0;
  // Rising at 3 against a gravity of 0.3, he is back at his starting height after about 20 steps,
  // which is when settle_timer puts him on his lane.
  vspeed = -3;
  gravity = 0.3;
  pose("vgswordsmanstun_sprite", 0);
  timer[walk_back_timer] = stun_steps;
  timer[settle_timer] = settle_steps;
}

void vgswordsman_object::take_hit() {
  play("knighthit_sound");
  // attackpattern counts the hits he has survived, so the sixth one fells him.
  if (attackpattern >= 5) {
    create<vgswordsmanfall_object>(x, y);
    destroy();
    return;
  }
  // He starts 20 px above his lane and the arc brings him down about 19 px in 25 steps, leaving
  // on_lane() a small correction.
  y = lane_y(post_lane_y, height) - 20;
  hspeed = walk_speed;
  vspeed = -3;
  gravity = 0.3;
  pose("vgswordsmanhit_sprite", 0);
  attackpattern += 1;
  // The volley was refilled before the approach, so it is raised to match the new count: the first
  // hit turns 2 shots into 3, as refill_volley() would give for one hit.
  attacks += 1;
  timer[knock_back_timer] = knock_back_steps;
}

void vgswordsman_object::bounce() {
  pose("vgswordsmanbounce_sprite", 0);
  hspeed = walk_speed;
  vspeed = -3;
  gravity = 0.6;
  timer[walk_back_timer] = bounce_steps;
}

// Timers dropped during the recovery are not set again; the walk back to the post restarts the
// cycle through take_post().
void vgswordsman_object::reset() {
  pose("vgswordsmanrestart_sprite", 0);
  on_lane();
  timer[walk_back_timer] = recover_steps;
}

// ---------------------------------------------------------------- missiles and debris

namespace {
void fly_at_beamspeed(engine::Instance& missile) {
  const double speed = missile.read(&vgknightcontrol_object::beamspeed);
  // The speed is read in each step, so a change also reaches missiles already in flight. Outside 1
  // to 8 they stand still.
  missile.hspeed = speed >= 1 && speed <= 8 ? -speed : 0;
  if (missile.x < -50) missile.destroy();
}
}  // namespace

void vgbeam_object::on_create() {
  play("beam_sound");
  set_sprite("vgbeam_sprite");
  image_speed = 0.25;
  fly_at_beamspeed(*this);
}

void vgbeam_object::on_step() { fly_at_beamspeed(*this); }

void vgbeam_object::on_touch(engine::Instance& other) {
  auto* knight = other.as<vgknight_object>();
  if (!knight || !knight->shielding()) return;
  play("knightshield_sound");
  // Eleven pieces, 2 px apart, from y - 10 to y + 10.
  for (int i = 0; i <= 10; ++i) create<vgbeampiece_object>(x - 8, y - 10 + 2 * i);
  destroy();
}

void vgskull_object::on_create() {
  play("skull_sound");
  set_sprite("vgskull_sprite");
  frame = 0;
  image_speed = 0.1;
  fly_at_beamspeed(*this);
}

void vgskull_object::on_step() { fly_at_beamspeed(*this); }

void vgskull_object::on_animation_end() {
  frame = 2;
  image_speed = 0;
}

void vgskull_object::on_touch(engine::Instance& other) {
  if (!striking_sword(other)) return;
  play("knighthit_sound");
  create<vgskullfall_object>(x, y);
  destroy();
}

void vgbeampiece_object::on_create() {
  colourselect = random().integer(1, 3);
  set_sprite(colourselect == 1 ? "vgbeampiece1_sprite"
             : colourselect == 2 ? "vgbeampiece2_sprite"
                                 : "vgbeampiece3_sprite");
  image_speed = 0;
  hspeed = 1 + 0.2 * random().integer(0, 9);
  vspeed = -random().integer(1, 6);
  gravity = 0.6;
}

void vgbeampiece_object::on_step() {
  if (y > 400) destroy();
}

void vgskullfall_object::on_create() {
  dropcreate = 0;
  set_sprite("vgskullfall_sprite");
  frame = 1;
  image_speed = 0.1;
  hspeed = 3;
  vspeed = -6;
  gravity = 0.6;
}

void vgskullfall_object::on_step() {
  if (y > 400 && dropcreate == 0) {
    dropcreate = 1;
    fall_splash(*this, x, y);
    destroy();
  }
}

void vgswordsmanfall_object::on_create() {
  knockdown_fall::on_create();
  create<vgswordsmanfallsword_object>(x + 20, y);
}

// ---------------------------------------------------------------- the bars

void health_bar::on_create() {
  set_sprite(sprite_);
  frame = 0;
  image_speed = 0;
}

void health_bar::on_step() {
  if (const auto f = watched_frame()) frame = *f;
}

std::optional<double> vgknightbar_object::watched_frame() const {
  // No gate shows the empty bar; more than one leaves the bar as it is.
  if (!exactly_one<vggate_object>()) return count<vggate_object>() == 0 ? std::optional(6.0) : std::nullopt;
  // Strength 6 gives frame 0 and strength 1 gives frame 5. Strength 0 falls outside the range, so
  // the frame stays until the gate is gone.
  const double f = 6 - read(&vggate_object::wallstrength);
  return f >= 0 && f <= 5 ? std::optional(f) : std::nullopt;
}

std::optional<double> vgswordsmanbar_object::watched_frame() const {
  if (!exactly_one<vgswordsman_object>())
    return count<vgswordsman_object>() == 0 ? std::optional(6.0) : std::nullopt;
  // Five hits show frame 5; the sixth removes him, and the count above then gives 6.
  const double f = read(&vgswordsman_object::attackpattern);
  return f >= 0 && f <= 5 ? std::optional(f) : std::nullopt;
}

}  // namespace coinville
