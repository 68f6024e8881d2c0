// The race controller step by step, and the head-up display and course markers.
#include "arcade/road_race/control.h"

#include <algorithm>

#include "arcade/road_race/depths.h"
#include "arcade/road_race/road.h"
#include "arcade/road_race/road_race.h"
#include "arcade/road_race/scenes.h"
#include "arcade/road_race/vehicles.h"
#include "core/game_state.h"
#include "core/text.h"
#include "engine/numbers.h"

namespace coinville {

namespace {

// Runs the race on a step clock and a tank of fuel. The controller's step settles hand-over, win
// and loss, schedules a new car after a crash, and places checkpoints and the finish line at fixed
// step counts. The markers scroll down by themselves and report back by writing the controller's
// fuel or finish, which its step then acts on. The outcome is kept in control_object's vgracewin,
// 1 for won and 2 for lost, and the result text, the rolling away of the lost car and the way out
// of the room all depend on it.
constexpr double full_tank = 12, checkpoint_fuel = 4;
constexpr double car_y = 280, first_car_x = 400;
constexpr double new_car_steps = 50, blink_steps = 4, result_steps = 150;
constexpr double roadside_chance = 0.1, roadside_y = -100, fresh_water_y = -50;
// A marker starts at -164 and scrolls 4 px a step, so it takes 404 / 4 = 101 steps to come down to
// 240, where it counts.
constexpr double marker_y = -164, marker_x = 400, line_down_y = 240, marker_gone_y = 500;
constexpr double checkpoint_times[] = {2465, 5265, 7865};
constexpr double finish_time = 10200;
constexpr double icon_speed = 0.07;
constexpr double result_x = 400, result_y = 200;
constexpr double checkpoint_label_above = 18;
constexpr int new_car_timer = 1, blink_timer = 2, leave_timer = 3;

bool is_spinning(const engine::Instance& car) {
  return car.shows("vgcarredspinright_sprite") || car.shows("vgcarredspinleft_sprite");
}

void still_picture(engine::Instance& i, const char* sprite, double frame = 0) {
  i.set_sprite(sprite);
  i.image_speed = 0;
  i.frame = frame;
}

}  // namespace

void vgracecontrol_object::on_create() {
  racetime = 0;
  fuel = full_tank;
  crash = jump = spin = finish = gameover = 0;
  playercreate = playerposition = playercarfinish = 0;
  textcolor = 1;
  create<vgroadmaker_object>(0, 0);
  create<vgicon_object>(2, 8);
  create<vgdistance_object>(6, 8);
  create<vgracebar_object>(400, 380);
  create<vgcarplayer_object>(first_car_x, car_y);
  create<vggrassroad_object>(0, -400);
  create<vgroadintro_object>(0, -120);
  create<vgroadlineintro_object>(0, -120);
}

// The order matters: the hand-over makes the win possible in the same step, and the
// clock is raised before the markers are placed.
void vgracecontrol_object::on_step() {
  place_roadside();
  // With no car left nothing else here would end its spin or jump, and either flag still set would
  // hold off the game over in race_is_lost.
  if (!exists<vgcarplayer_object>()) spin = jump = 0;
  hand_over_at_the_finish();
  if (finish == 1 && exactly_one<vgcarplayerfinish_object>()) win();
  if (race_is_lost()) lose();
  if (engine::near(read(&control_object::vgracewin), 2)) roll_the_lost_car_away();
  fuel = std::min(fuel, full_tank);
  schedule_a_new_car();
  racetime += 1;
  place_markers();
}

void vgracecontrol_object::place_roadside() {
  // One step in ten on average; the draw is then dropped if water has just come in above the
  // screen, so that no roadside object lands on it.
  if (!random().chance(roadside_chance)) return;
  bool fresh_water = false;
  each<vgwater_object>([&](vgwater_object& w) { fresh_water |= w.y < fresh_water_y; });
  if (!fresh_water) create<vgroadside_object>(random().real(800), roadside_y);
}

void vgracecontrol_object::hand_over_at_the_finish() {
  // playercarfinish makes this happen once. A car lost at the finish line is not handed over; if
  // fuel remains, its replacement is, and the race can still be won.
  if (finish == 0 || playercarfinish != 0 || !exactly_one<vgcarplayer_object>()) return;
  vgcarplayer_object* car = first<vgcarplayer_object>();
  playercarfinish = 1;
  create<vgcarplayerfinish_object>(car->x, car->y);
  car->destroy();
}

void vgracecontrol_object::win() {
  // Moving on from 1 keeps the win from being recorded again in the next step, and race_is_lost is
  // false from here on.
  finish = 2;
  write(&control_object::vgracewin, 1);
  play("challengewin_sound");
  start_result();
}

// Lost when the fuel is gone with no jump and no spin running, before the finish — or at
// the finish, when the car was lost with the last of the fuel and none can come back.
bool vgracecontrol_object::race_is_lost() const {
  // A jump or spin delays the verdict, so a car in the air with an empty tank can still be saved
  // by a checkpoint that comes down in time.
  if (gameover != 0 || jump != 0 || spin != 0 || !engine::at_most(fuel, 0)) return false;
  return finish == 0 || (finish == 1 && !exists<vgcarplayer_object>());
}

void vgracecontrol_object::lose() {
  gameover = 1;
  write(&control_object::vgracewin, 2);
  play("challengelose_sound");
  stop(engine_sound);
  each<vgracebar_object>([](vgracebar_object& bar) { still_picture(bar, "vgracebar_sprite", 12); });
  stop_progress(*this);
  start_result();
}

// Again in every step, so that a car spinning at game over rolls once its spin is over.
void vgracecontrol_object::roll_the_lost_car_away() {
  each<vgcarplayer_object>([](vgcarplayer_object& car) {
    if (is_spinning(car)) return;
    still_picture(car, "vgcarred_sprite");
    car.friction = 0;
    car.hspeed = 0;
    // At the road's own speed the car looks as if it stood still on the asphalt while the view
    // leaves it behind.
    car.vspeed = scroll_speed;
  });
}

void vgracecontrol_object::start_result() {
  timer[blink_timer] = blink_steps;
  timer[leave_timer] = result_steps;
}

void vgracecontrol_object::schedule_a_new_car() {
  // Called in every step: playercreate keeps the running timer from being set back to 50 each
  // time, and playercarfinish tells a car that was handed over from one that crashed.
  if (exists<vgcarplayer_object>() || playercreate != 0 || playercarfinish != 0) return;
  playercreate = 1;
  playerposition = read(&vgroadmaker_object::xcar);
  timer[new_car_timer] = new_car_steps;
}

void vgracecontrol_object::place_markers() {
  // Equality is enough because the clock rises by exactly 1 from 0, so it meets each of these
  // whole numbers once and places one marker.
  for (double t : checkpoint_times)
    if (racetime == t) create<vgcheckpoint_object>(marker_x, marker_y);
  if (racetime == finish_time) create<vgfinish_object>(marker_x, marker_y);
}

void vgracecontrol_object::on_timer(int n) {
  if (n == new_car_timer) {
    // The fuel is checked when the car is due, not when it was scheduled, so a tank that has run
    // dry meanwhile brings none.
    if (engine::above(fuel, 0)) create<vgcarplayer_object>(playerposition, car_y);
    playercreate = 0;
  } else if (n == blink_timer) {
    textcolor = textcolor == 1 ? 2 : 1;
    timer[blink_timer] = blink_steps;
  } else if (n == leave_timer) {
    stop(engine_sound);
    if (engine::near(read(&control_object::vgracewin), 1)) world().goto_room(race_ending_room);
    else back_to_hall(*this);
  }
}

void vgracecontrol_object::on_draw(engine::Canvas& c) {
  const double result = read(&control_object::vgracewin);
  const engine::Color colour = textcolor == 1 ? engine::red : engine::yellow;
  if (engine::near(result, 1))
    draw_outlined_text(c, *this, result_x, result_y, "YOU  WON  THE  RACE", colour, engine::Align::center);
  else if (engine::near(result, 2))
    draw_outlined_text(c, *this, result_x, result_y, "GAME  OVER", colour, engine::Align::center);
}

// ---------------------------------------------------------------- head-up display

vgracebar_object::vgracebar_object() { depth = display_depth; }

void vgracebar_object::on_create() { still_picture(*this, "vgracebar_sprite"); }

void vgracebar_object::on_step() {
  // Fuel 9 gives frame 3, which shows nine cells. The clamp also covers the moment after a
  // checkpoint when the fuel may stand above 12, before the controller cuts it back.
  frame = std::clamp(full_tank - read(&vgracecontrol_object::fuel), 0.0, full_tank);
}

vgicon_object::vgicon_object() { depth = display_depth - 1; }

void vgicon_object::on_create() {
  still_picture(*this, "vgicon_sprite");
  // The finish line is down about 10200 + 101 steps into the race; at 0.07 px a step the icon has
  // then gone some 721 px, to x 723, just short of the track's end at 6 + 736 = 742.
  hspeed = icon_speed;
}

vgdistance_object::vgdistance_object() { depth = display_depth; }

void vgdistance_object::on_create() { still_picture(*this, "vgdistance_sprite"); }

void stop_progress(const engine::Instance& by) {
  by.each<vgicon_object>([](vgicon_object& icon) { icon.hspeed = 0; });
}

// ---------------------------------------------------------------- course markers

vgfinish_object::vgfinish_object() { depth = marker_depth; }

void vgfinish_object::on_create() {
  still_picture(*this, "vgfinish_sprite");
  vspeed = scroll_speed;
}

void vgfinish_object::on_step() {
  if (engine::at_least(y, line_down_y)) {
    stop_progress(*this);
    // The line stays below y 240 for many steps, so the test for 0 keeps it from turning a
    // recorded win, 2, back into 1. The clock runs on after game over, hence the second test.
    if (read(&vgracecontrol_object::finish) == 0 && read(&vgracecontrol_object::gameover) == 0)
      write(&vgracecontrol_object::finish, 1);
  }
  if (y > marker_gone_y) destroy();
}

vgcheckpoint_object::vgcheckpoint_object() { depth = marker_depth; }

void vgcheckpoint_object::on_create() {
  extrafuel = 0;
  still_picture(*this, "vgcheckpoint_sprite");
  // The label is an object of its own, moving at the same speed, so it stays on the board painted
  // above the line.
  create<vgcheckpointtext_object>(x, y - checkpoint_label_above);
  vspeed = scroll_speed;
}

void vgcheckpoint_object::on_step() {
  if (engine::at_least(y, line_down_y) && extrafuel == 0 &&
      read(&vgracecontrol_object::gameover) == 0) {
    // Set before paying, since the condition on y holds until the marker is gone and would
    // otherwise add fuel in each step.
    extrafuel = 1;
    // May lift the fuel past a full tank, from 10 to 14 say; the controller's step brings it back
    // to 12.
    each<vgracecontrol_object>([](vgracecontrol_object& c) { c.fuel += checkpoint_fuel; });
    create<vgbonusfuel_object>(0, 0);
  }
  if (y > marker_gone_y) destroy();
}

vgcheckpointtext_object::vgcheckpointtext_object() { depth = marker_depth - 1; }

void vgcheckpointtext_object::on_create() { vspeed = scroll_speed; }

void vgcheckpointtext_object::on_step() {
  if (y > marker_gone_y) destroy();
}

void vgcheckpointtext_object::on_draw(engine::Canvas& c) {
  draw_text(c, *this, marker_x, y, "CHECKPOINT", engine::black, engine::Align::center);
}

}  // namespace coinville
