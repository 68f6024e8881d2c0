// The flocks over park03: one to three birds, 50 to 100 steps apart, a new flock 350 to 850
// steps after the last one began.
#include "core/var_names.h"
#include "districts/park/animals/animals.h"
#include "engine/numbers.h"

namespace coinville {

namespace {

enum : int { first_bird = 0, second_bird = 1, third_bird = 2, next_flock = 3 };
constexpr double first_wait = 50, first_spread = 100;  // the first flock after creation
constexpr double between_birds = 50, between_spread = 50;
constexpr double flock_steps = 300;                    // from a flock's first bird to the draw
constexpr double flock_wait = 50, flock_spread = 500;  // from the draw to the next first bird
constexpr double enter_x = 900, sky_top = 60, sky_spread = 40;
constexpr double flight_speed = 1, wing_animation = 0.25, gone_left_of = -100;

double flock_size(engine::Random& random) { return random.integer(1, 3); }

}  // namespace

void birdcontrol_object::on_create() {
  birdamount = flock_size(random());
  timer[first_bird] = first_wait + random().real(first_spread);
}

void birdcontrol_object::on_timer(int n) {
  switch (n) {
    case first_bird:
      send_bird();
      if (birdamount != 1)
        timer[second_bird] = between_birds + random().real(between_spread);
      timer[next_flock] = flock_steps;
      return;
    case second_bird:
      send_bird();
      if (birdamount == 3)
        timer[third_bird] = between_birds + random().real(between_spread);
      return;
    case third_bird:
      send_bird();
      return;
    case next_flock:
      birdamount = flock_size(random());
      timer[first_bird] = flock_wait + random().real(flock_spread);
      return;
  }
}

void birdcontrol_object::send_bird() {
  create<bird_object>(enter_x, sky_top + random().real(sky_spread));
}

void birdcontrol_object::bind(engine::VarVisitor& v) { v(NAMED(birdamount)); }

void bird_object::on_create() {
  set_sprite("bird_sprite");
  image_speed = wing_animation;
  hspeed = -flight_speed;
}

void bird_object::on_step() {
  if (engine::below(x, gone_left_of)) destroy();
}

}  // namespace coinville
