// The monsters and the spikes: walkers that keep to their ledges, bats, fireballs, hanging
// and falling spikes, and the spike shower.
#include "arcade/platformer/platformer.h"
#include "arcade/platformer/run.h"

namespace coinville {

namespace {

constexpr double walker_gravity = 1, fastest_fall = 8, test_reach = 4;
constexpr int walker_contact = 12;
constexpr double walker_animation = 0.2;
constexpr double bat_speed = 2.5, fireball_speed = 3, spike_fall = 5;
constexpr double let_go_chance = 1.0 / 200;
constexpr double first_shower = 50, shower_every = 40, shower_top = -32;

void animate(engine::Instance& thing, const char* picture, double speed) {
  thing.set_sprite(picture);
  thing.frame = 0;
  thing.image_speed = speed;
}

}  // namespace

// ---------------------------------------------------------------- walkers

void obj_walker::on_create() { head(+1); }

// The picture is set only when another one is showing, because on_step calls this on each step a
// test holds, and a fresh animate would hold the walk at frame 0. The speed is set either way.
void obj_walker::head(int direction) {
  const char* picture = direction > 0 ? right_ : left_;
  if (!shows(picture)) animate(*this, picture, walker_animation);
  hspeed = direction * speed_;
}

void obj_walker::on_step() {
  // Gravity stops while something solid lies 1 px below. In the air it is 1, so the cap below is 7
  // and the motion brings the fall to 8.
  gravity = solid_at(*this, x, y + 1) ? 0 : walker_gravity;
  // The motion adds this step's gravity yet: capped here, the fall stays within 8 px a step.
  if (vspeed > fastest_fall - gravity) vspeed = fastest_fall - gravity;
  // The skeleton is built with turns_ false, so it keeps the rightward speed that on_create gave
  // it.
  if (!turns_) return;
  // The last test that holds wins.
  if (solid_at(*this, x + test_reach, y)) head(-1);
  if (solid_at(*this, x - test_reach, y)) head(+1);
  if (touching_at<obj_turn>(x + test_reach, y)) head(-1);
  if (touching_at<obj_turn>(x - test_reach, y)) head(+1);
}

void obj_walker::on_touch(engine::Instance& other) {
  if (!other.is<obj_solid>()) return;
  move_to_contact(*this, direction(), walker_contact);
  // Only the fall is stopped; hspeed stays, so a walker that lands walks on.
  vspeed = 0;
}

// ---------------------------------------------------------------- fliers and fire

void obj_bat::on_create() {
  // The bat aims once and never corrects its course. With no player in the room it gets no speed
  // here.
  animate(*this, "spr_bat", 0.2);
  if (const obj_player* player = first<obj_player>())
    move_towards(player->x, player->y, bat_speed);
}

void obj_fireball::on_create() {
  animate(*this, "spr_fireball", 0.5);
  vspeed = -fireball_speed;
}

void obj_fireball::on_step() {
  // Only the position is reset, here and in on_touch; vspeed stays at -3, so the fireball rises
  // again at once.
  if (outside_room(*this)) {
    x = xstart;
    y = ystart;
  }
}

void obj_fireball::on_touch(engine::Instance& other) {
  if (!other.is<obj_solid>()) return;
  x = xstart;
  y = ystart;
}

// ---------------------------------------------------------------- spikes

void obj_spike1::on_create() { animate(*this, "spr_spike1", 0); }

void obj_spike1::on_step() {
  // The chance is drawn anew each step, so a spike hangs for 200 steps on average.
  if (random().chance(let_go_chance)) world().change_kind(*this, engine::kind_id<obj_spikefalling>());
}

void obj_spikefalling::on_create() {
  animate(*this, "spr_spikefalling", 0);
  hspeed = 0;
  vspeed = spike_fall;
}

void obj_spikefalling::on_step() {
  // A shower spike starts at y = -32, above the room. Without the y > 0 test it could be removed
  // before it ever fell into view.
  if (y > 0 && outside_room(*this)) destroy();
}

void obj_spikecontrol::on_create() { timer[0] = first_shower; }

void obj_spikecontrol::on_timer(int n) {
  if (n != 0) return;
  create<obj_spikefalling>(random().real(world().room().width), shower_top);
  play("sound_fall");
  // Each firing sets the next one, so spikes drop at steps 50, 90, 130 and so on.
  timer[0] = shower_every;
}

}  // namespace coinville
