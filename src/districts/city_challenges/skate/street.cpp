// Room `skate`: its start-up and the street that scrolls under the board hero.
#include "core/clouds.h"
#include "core/still_picture.h"
#include "districts/city_challenges/skate/skate.h"
#include "engine/numbers.h"

namespace coinville {

namespace {

constexpr double house_x = 1050, house_y = 136;
// The flag's pole is drawn 13 to 10 px left of its own point, so at 888 it spans 875 to 878 and
// meets the box's right edge at 864 + 12 = 876. Move the two together.
constexpr double mailbox_x = 864, mailbox_y = 178, flag_x = 888, flag_y = 160;
constexpr double house_steps = 210, last_house_time = 200;

// The scenery's timers and where each thing comes in.
enum scenery_timer { houses = 1, roadside = 2, trees = 3, small_trees = 4, cars = 5 };

double random_car_gap(const engine::Instance& by) { return 20 + by.random().real(100); }

// The clock of the run that is on; none yet (or any more) reads as out of time.
double run_time(const engine::Instance& by) {
  const skate_run* run = by.first<skate_run>();
  return run ? run->skatetime : 0;
}

}  // namespace

// ---------------------------------------------------------------- start-up

void skateintro_object::on_create() {
  destroy_all<cloud_base>();
  create<heroskatestart_object>(heroskatestart_object::start_x, heroskatestart_object::ride_y);
  create<scrollcontrol_object>(0, 0);
  challenge_intro::on_create();
}

// The control object of the chosen game is made before the riding hero takes over. The new hero
// starts wherever the intro's rider is now, so its position is read before it is destroyed.
void skateintro_object::start_challenge() {
  if (read(&control_object::gameskate) == 0)
    create_control<skatecontrol_object>();
  else
    create_control<conecontrol_object>();
  if (heroskatestart_object* rider = first<heroskatestart_object>()) {
    create<heroskate_object>(rider->x, rider->y);
    rider->destroy();
  }
}

void heroskatestart_object::on_create() {
  show_still(*this, "heroskateright_sprite");
  hspeed = 2;
}

void heroskatestart_object::on_step() {
  if (engine::near(x, stop_x)) hspeed = 0;
}

// ---------------------------------------------------------------- the schedule

void scrollcontrol_object::on_create() {
  create<treeskate_object>(900, 118);
  create<treeskatesmall_object>(900, 116);
  create<minicarfast_object>(850, 136);
  // Houses are due at steps 270, 480, 690 and roadside things at 400, 610, 820: both repeat every
  // house_steps, which keeps them 130 steps apart.
  timer[houses] = 270;
  timer[roadside] = 400;
  timer[trees] = 20;
  timer[small_trees] = 15;
  timer[cars] = random_car_gap(*this);
}

// A timer runs once, so each case sets its own again; a case that leaves without doing so ends its
// stream for good.
void scrollcontrol_object::on_timer(int n) {
  switch (n) {
    case cars:
      create<minicarfast_object>(850, 136);
      timer[cars] = random_car_gap(*this);
      break;
    case small_trees:
      create<treeskatesmall_object>(900, 116);
      timer[small_trees] = 15;
      break;
    case trees:
      create<treeskate_object>(900, 118);
      timer[trees] = 20;
      break;
    case roadside:
      create<trashhydrant_object>(850, 228);
      timer[roadside] = house_steps;
      break;
    case houses:
      // Houses come while the run has time left; the first check that finds none ends them.
      if (!engine::above(run_time(*this), last_house_time)) break;
      create<houseskate_object>(house_x, house_y);
      create<mailbox_object>(mailbox_x, mailbox_y);
      create<mailboxflag_object>(flag_x, flag_y);
      timer[houses] = house_steps;
      break;
    default:
      break;
  }
}

// ---------------------------------------------------------------- bands of city

city_band::city_band(std::string_view picture, double speed, double band_depth)
    : picture_(picture), speed_(speed) {
  depth = band_depth;
}

void city_band::on_create() {
  create_next = 0;
  set_sprite(picture_);
  image_speed = 0;
  hspeed = -speed_;
}

// The next piece is made while this one still covers the 800 px view: at x -201 it is placed at
// 1463, out of sight. Counting from x rather than a fixed spot carries any overshoot along, so no
// gap opens. create_next keeps later steps from adding more pieces.
void city_band::on_step() {
  if (create_next == 0 && engine::below(x, -200)) {
    make_next(x + piece_width);
    create_next = 1;
  }
  // By now the right edge is at about -2000 + 1664 = -336, well off the view.
  if (engine::below(x, -2000)) destroy();
}

void city_band::bind(engine::VarVisitor& v) { v("create", create_next); }

void cityscroll1_object::make_next(double at_x) const { create<cityscroll1_object>(at_x, y); }
void cityscroll2_object::make_next(double at_x) const { create<cityscroll2_object>(at_x, y); }
void cityscroll3_object::make_next(double at_x) const { create<cityscroll3_object>(at_x, y); }

// ---------------------------------------------------------------- street movers

street_mover::street_mover(std::string_view picture, double speed, double gone_x, double mover_depth)
    : picture_(picture), speed_(speed), gone_x_(gone_x) {
  depth = mover_depth;
}

void street_mover::on_create() {
  // A kind whose picture is drawn by lot can pass an empty name and set its sprite after this
  // call.
  if (!picture_.empty()) set_sprite(picture_);
  image_speed = 0;
  hspeed = -speed_;
}

void street_mover::on_step() {
  if (engine::below(x, gone_x_)) destroy();
}

void minicarfast_object::on_create() {
  street_mover::on_create();
  // The range matches the six frames of the car picture, one colour each; image_speed 0 from the
  // base keeps the car on the frame chosen here.
  carcolour = random().integer(0, 5);
  set_sprite("minicar_sprite");
  frame = carcolour;
}

void minicarfast_object::bind(engine::VarVisitor& v) { v("carcolour", carcolour); }

void trashhydrant_object::on_create() {
  street_mover::on_create();
  hydranttrash = random().integer(1, 2);
  set_sprite(hydranttrash == 1 ? "firehydrant_sprite" : "trashcan_sprite");
}

void trashhydrant_object::bind(engine::VarVisitor& v) { v("hydranttrash", hydranttrash); }

}  // namespace coinville
