// The zombie and the demons: walking the lanes, the demons' one lane hop, the blue demon's
// knives in wave 5, and how they are knocked down.
#include "arcade/castle_defence/control.h"
#include "arcade/castle_defence/knight.h"
#include "arcade/castle_defence/monsters.h"

namespace coinville {

namespace {
constexpr int hop_timer = 1, landing_timer = 2;
constexpr int halt_timer = 3, throw_timer = 4, next_knife_timer = 5;
constexpr double hop_up_steps = 20, hop_down_steps = 18;
constexpr double knife_halt_x = 340, windup_steps = 12, after_knife_steps = 50;
constexpr double first_windup_steps = 20;
}  // namespace

void lane_walker::on_create() {
  wallhit = 0;
  height = lane_of(walker_lane_y, y);
  walk_left();
  // About half of those that may hop will do so, and once at most, since the hop does not set this
  // timer again.
  if (may_hop() && random().integer(1, 2) == 1) timer[hop_timer] = random().integer(hop_lo_, hop_hi_);
}

void lane_walker::walk_left() {
  set_sprite(look_.left);
  image_speed = 0.25;
  hspeed = -look_.speed;
}

void lane_walker::send_back() {
  set_sprite(look_.right);
  image_speed = 0.25;
  hspeed = look_.speed;
}

void lane_walker::knock_down(bool sound) {
  if (sound) play("knighthit_sound");
  // The fall is placed at this walker's x and y, so it is made before the walker is destroyed.
  make_fall();
  destroy();
}

void lane_walker::on_step() {
  if (x < -50 || x > 850) destroy();
}

void lane_walker::on_timer(int n) {
  if (n == hop_timer) {
    bool up = height == 3;
    if (height == 2) {
      updown = random().integer(1, 2);
      up = updown == 1;
    }
    // The new lane is stored at once because the landing step takes y from it. Lane 3 goes up,
    // lane 1 goes down.
    height += up ? -1 : 1;
    set_sprite(look_.jump);
    frame = 0;
    image_speed = 0;
    start_lane_hop(*this, up);
    timer[landing_timer] = up ? hop_up_steps : hop_down_steps;
  } else if (n == landing_timer) {
    end_lane_hop(*this, lane_y(walker_lane_y, height));
    if (shows(look_.jump)) walk_left();  // one sent back in mid-hop keeps walking back
  }
}

void lane_walker::on_touch(engine::Instance& other) {
  if (other.is<vgknightsword_object>() && striking_sword(other)) knock_down(true);
}

void vgzombie_object::make_fall() { create<vgzombiefall_object>(x, y); }

bool vgdemonred_object::may_hop() const { return read(&vgknightcontrol_object::level) > 2; }
void vgdemonred_object::make_fall() { create<vgdemonredfall_object>(x, y); }

void vgdemonblue_object::make_fall() { create<vgdemonbluefall_object>(x, y); }

void vgdemonblue_object::on_create() {
  lane_walker::on_create();
  pattern = read(&vgknightcontrol_object::demonbluepattern);
  knifethrow = 0;
}

void vgdemonblue_object::on_step() {
  lane_walker::on_step();
  // The base step may just have destroyed him beyond the edge of the room.
  if (!alive()) return;
  // The test is exact, so his start and speed must bring him to 340 itself. He later walks on from
  // that same spot, and knifethrow, left at 1, keeps him from halting again.
  if (x == knife_halt_x && walking_left() && read(&vgknightcontrol_object::level) > 4 &&
      pattern != 0 && knifethrow == 0) {
    knifethrow = 1;
    hspeed = 0;
    set_sprite("vgdemonblueknife_sprite");
    frame = 0;
    image_speed = 0;
    timer[halt_timer] = first_windup_steps;
  }
}

void vgdemonblue_object::on_timer(int n) {
  // The base handles timers 1 and 2, and his own are 3 to 5, so no number is acted on twice.
  lane_walker::on_timer(n);
  auto wind_up = [this] {
    // From frame 1, twelve steps at 0.25 lead up to frame 4, where the throw holds him.
    frame = 1;
    image_speed = 0.25;
  };
  if (n == halt_timer) {
    wind_up();
    timer[throw_timer] = windup_steps;
  } else if (n == throw_timer) {
    frame = 4;
    image_speed = 0;
    create<vgdemonknife_object>(x - 30, y);
    play("throw_sound");
    timer[next_knife_timer] = after_knife_steps;
  } else if (n == next_knife_timer) {
    // pattern counts the knives still to come, this one included. With 3, they leave 32, 94 and
    // 156 steps after the halt, and he walks on at 206.
    if (pattern <= 1) {
      walk_left();
    } else {
      pattern -= 1;
      wind_up();
      timer[throw_timer] = windup_steps;
    }
  }
}

// ---------------------------------------------------------------- the knife

void lane_missile::on_step() {
  if (x < -50) destroy();
}

void vgdemonknife_object::on_create() {
  set_sprite("vgdemonknife_sprite");
  image_speed = 0.25;
  hspeed = -8;
}

void vgdemonknife_object::on_touch(engine::Instance& other) {
  auto* knight = other.as<vgknight_object>();
  // Without a raised shield this method leaves the knife flying.
  if (!knight || !knight->shielding()) return;
  play("knightshield_sound");
  create<vgdemonknifespin_object>(x, y);
  destroy();
}

}  // namespace coinville
