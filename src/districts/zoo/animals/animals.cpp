// The zoo's animals on their timers.
#include "districts/zoo/animals/animals.h"

#include <array>

#include "core/still_picture.h"
#include "engine/numbers.h"

namespace coinville {

namespace {

// The animals live on loops of timers: a firing changes the picture or the motion and arms the
// timer that will end that state, with a random part in the length of the rests. Speeds set in one
// firing last until another handler clears them, so a walk or a hop depends on its second timer.
// Flamingos also check the edges of their zone in each step. The kangaroo reads its facing from
// the picture it shows, while for koalas and giraffes the number of the firing timer tells the
// direction or the pose.
constexpr double zone_width = 180, flamingo_y = 228;
constexpr double flamingo_animation = 0.1, flamingo_speed = 1;
constexpr double flamingo_rest = 100, flamingo_rest_extra = 1000;
constexpr std::array<double, 8> flamingo_walks = {30, 50, 70, 90, 110, 130, 150, 170};
enum flamingo_timer : int { walk_timer = 0, halt_timer = 1 };

constexpr double panda_rest = 200, panda_rest_extra = 300, panda_chew_steps = 131;
constexpr double panda_animation = 0.1;

constexpr double hop_speed = 4, hop_rise = 6, hop_gravity = 0.6, hop_steps = 20;
constexpr double hop_wait = 10, hop_wait_extra = 100;
constexpr double kangaroo_right_turn = 220, kangaroo_left_turn = 70;

constexpr double koala_step = 2, koala_step_steps = 10;
constexpr double koala_rest = 100, koala_rest_extra = 100;
constexpr double koala_pause_after = 8;  // climbing steps before a pause may come
enum koala_timer : int { down_timer = 0, up_timer = 1 };

constexpr double giraffe_down_steps = 50, giraffe_up = 100, giraffe_up_extra = 300;

bool walking(const engine::Instance& f) { return f.hspeed != 0; }

}  // namespace

// ---------------------------------------------------------------- flamingos

double flamingo::middle() const { return left_ + zone_width / 2; }

void flamingo::on_create() {
  set_sprite(engine::below(x, middle()) ? "flamingoright_sprite" : "flamingoleft_sprite");
  // The frame starts at a random tenth from 0 to 1, so birds made together need not move together.
  frame = random().integer(0, 10) / 10.0;
  image_speed = flamingo_animation;
  timer[walk_timer] = flamingo_rest + random().real(flamingo_rest_extra);
}

void flamingo::stand(bool facing_right) {
  set_sprite(facing_right ? "flamingoright_sprite" : "flamingoleft_sprite");
  frame = 0;
  image_speed = flamingo_animation;
  hspeed = 0;
  timer[walk_timer] = flamingo_rest + random().real(flamingo_rest_extra);
}

// Always toward the far side of the middle from where it stands, so it keeps to its zone.
void flamingo::on_timer(int n) {
  if (n == walk_timer) {
    const bool right = engine::below(x, middle());
    set_sprite(right ? "flamingowalkright_sprite" : "flamingowalkleft_sprite");
    frame = 0;
    image_speed = flamingo_animation;
    hspeed = right ? flamingo_speed : -flamingo_speed;
    // In the zone from 40 to 220, a bird at x 100 that draws 110 walks right and halts near 210;
    // with 170 the edge stops it first.
    timer[halt_timer] = flamingo_walks[size_t(random().integer(0, 7))];
  } else if (n == halt_timer && walking(*this)) {
    // After a stop at the edge this timer is still running and must change nothing. Such a walk
    // took at least 90 steps, so at most 80 are left, fewer than the shortest rest of 100.
    stand(hspeed > 0);
  }
}

void flamingo::on_step() {
  // Only the edge ahead counts. A bird standing at or just past an edge could otherwise not walk
  // back inward.
  if (hspeed > 0 && engine::at_least(x, left_ + zone_width)) stand(true);
  else if (hspeed < 0 && engine::at_most(x, left_)) stand(false);
}

// The offsets 40, 310 and 580 must equal the left edges given in the constructors, since the
// middle and the edges are reckoned from those.
void make_flamingos(const engine::Instance& by) {
  by.create<flamingo1_object>(40 + by.random().real(zone_width), flamingo_y);
  by.create<flamingo2_object>(310 + by.random().real(zone_width), flamingo_y);
  by.create<flamingo3_object>(580 + by.random().real(zone_width), flamingo_y);
}

// ---------------------------------------------------------------- the panda

void panda_object::on_create() {
  show_still(*this, "panda_sprite");
  timer[0] = panda_rest + random().real(panda_rest_extra);
}

// Timer 0 starts the chewing and timer 1 ends it, each arming the other, so just one is pending at
// a time.
void panda_object::on_timer(int n) {
  if (n == 0) {
    frame = 0;
    image_speed = panda_animation;
    timer[1] = panda_chew_steps;
  } else if (n == 1) {
    frame = 0;
    image_speed = 0;
    timer[0] = panda_rest + random().real(panda_rest_extra);
  }
}

// ---------------------------------------------------------------- the kangaroo

void kangaroo_object::on_create() {
  kangarooposition = random().integer(1, 2);
  show_still(*this, kangarooposition == 1 ? "kangarooright_sprite" : "kangarooleft_sprite");
  timer[0] = hop_wait + random().real(hop_wait_extra);
}

void kangaroo_object::on_timer(int n) {
  if (n == 1) {  // the landing, keeping the facing of the hop
    gravity = 0;
    hspeed = vspeed = 0;
    // Gravity is added in whole steps and need not bring the hop back exactly to its start, so the
    // height is set here to keep errors from adding up.
    y = ground_y;
    frame = 0;
    timer[0] = hop_wait + random().real(hop_wait_extra);
    return;
  }
  if (n != 0) return;
  const bool facing_right = shows("kangarooright_sprite");
  // From x 150 a hop right ends at 230, past the turning point, so the next must go left; from 70
  // the next must go right. In between, a draw decides.
  if (facing_right && engine::below(x, kangaroo_right_turn)) {
    kangaroochange = random().integer(0, 1);
    hop(kangaroochange == 0);
  } else if (facing_right) {
    hop(false);
  } else if (engine::above(x, kangaroo_left_turn)) {
    kangaroochange = random().integer(0, 1);
    hop(kangaroochange == 1);
  } else {
    hop(true);
  }
}

// A hop covers 80 pixels and rises about 27.
void kangaroo_object::hop(bool right) {
  show_still(*this, right ? "kangarooright_sprite" : "kangarooleft_sprite");
  frame = 1;
  hspeed = right ? hop_speed : -hop_speed;
  vspeed = -hop_rise;
  gravity = hop_gravity;
  // At 4 pixels a step, 20 steps make the 80 pixels; changing either number moves the landing
  // places.
  timer[1] = hop_steps;
}

void kangaroo_object::bind(engine::VarVisitor& v) {
  v("kangarooposition", kangarooposition)("kangaroochange", kangaroochange);
}

// ---------------------------------------------------------------- koalas

void koala::on_create() {
  koalamove = 0;
  if (band_.starts_resting) {
    show_still(*this, band_.rest);
    timer[down_timer] = koala_rest + random().real(koala_rest_extra);
  } else {
    show_still(*this, band_.climb);
    timer[up_timer] = koala_step_steps;
  }
}

// Timer 1 climbs up and timer 0 down; in one firing a koala either pauses or climbs.
void koala::on_timer(int n) {
  if (n != up_timer && n != down_timer) return;
  const bool up = n == up_timer;
  const bool in_band = up ? engine::at_least(y, band_.pause_up) : engine::at_most(y, band_.pause_down);
  // The pause is decided before the move, and rest(n) resumes in the same direction. Climbing from
  // 244, the right koala has made nine moves at 226 and may pause there, at 224 or at 222.
  if (koalamove > koala_pause_after && in_band && random().chance(0.5)) return rest(n);
  climb(up ? -1 : 1);
  // The test comes after the move and is strict, so with a top of 210 the koala turns at 208.
  if (up && engine::below(y, band_.top)) return rest(down_timer);
  if (!up && engine::above(y, band_.bottom)) return rest(up_timer);
  timer[n] = koala_step_steps;
}

void koala::climb(double direction) {
  koalamove += 1;
  // The other of the two climbing frames is chosen before show_still, so the change of picture
  // cannot affect the choice.
  const double next = engine::near(frame, 0) ? 1 : 0;
  show_still(*this, band_.climb);
  frame = next;
  y += direction * koala_step;
}

void koala::rest(int then_timer) {
  show_still(*this, band_.rest);
  koalamove = 0;
  timer[then_timer] = koala_rest + random().real(koala_rest_extra);
}

void koala::bind(engine::VarVisitor& v) { v("koalamove", koalamove); }

// ---------------------------------------------------------------- giraffes

void giraffe::on_create() {
  show_still(*this, picture_);
  frame = starts_down_ ? 1 : 0;
  timer[0] = starts_down_ ? giraffe_down_steps : giraffe_up + random().real(giraffe_up_extra);
}

// Timers 0 and 1 alternate, and timer 0 always ends the starting pose. For a giraffe that starts
// head down, timer 0 therefore raises the head and timer 1 lowers it; the wait belongs to the new
// pose.
void giraffe::on_timer(int n) {
  if (n != 0 && n != 1) return;
  const bool head_down = (n == 0) != starts_down_;
  frame = head_down ? 1 : 0;
  const double wait = head_down ? giraffe_down_steps : giraffe_up + random().real(giraffe_up_extra);
  const int next = 1 - n;
  timer[next] = wait;
}

}  // namespace coinville
