// The window cleaner's program: thirty-five steps, each run when his timer fires.
#include "districts/city/window_cleaner/window_cleaner.h"

#include "core/kinds.h"
#include "core/still_picture.h"
#include "core/var_names.h"

namespace coinville {

namespace {

using look = cleaner_move::look;
using travel = cleaner_move::travel;

constexpr double least_wait = 300, extra_wait = 200;
constexpr double travel_speed = 1, column_step = 184;
constexpr double turn_animation = 0.1, clean_animation = 0.25;

// Cleaning at a window: he turns (from a frame of the turning picture), leans in to wipe it
// facing one way, turns again; shifts lean him in (+4 down) and back (-4 up).
constexpr cleaner_move turn(double dx, double dy, double from, double wait, int platform = -1) {
  return {dx, dy, look::turn, from, platform, travel::keep, wait};
}
constexpr cleaner_move clean(double dx, double dy, look facing) {
  return {dx, dy, facing, 0, -1, travel::keep, random_wait};
}
constexpr cleaner_move ride(look facing, travel motion, double wait) {
  return {0, 0, facing, 0, 1, motion, wait};
}
constexpr cleaner_move halt = {0, 0, look::keep, 0, -1, travel::stop, 50};

}  // namespace

// Declared with its length: a program of another length does not build.
const cleaner_move cleaner_program[] = {
    // The first column, at the placed height and then 124 lower.
    turn(-10, 4, 0, 30), clean(-10, -4, look::clean_left), turn(10, 4, 2, 20),
    ride(look::stand_right, travel::down, 124), halt, turn(0, 0, 3, 20, 0),
    clean(10, -4, look::clean_right), turn(-10, 4, 0, 30), clean(-10, -4, look::clean_left),
    turn(10, 4, 2, 20), ride(look::stand_right, travel::up, 500),
    // The second column, at the placed height.
    ride(look::keep, travel::next_column, 376), halt, turn(0, 0, 3, 20, 0),
    clean(10, -4, look::clean_right), turn(-10, 4, 0, 30), clean(-10, -4, look::clean_left),
    turn(10, 4, 2, 20), ride(look::stand_right, travel::up, 376),
    // The third column, at the placed height and then 124 lower.
    ride(look::stand_left, travel::next_column, 376), halt, turn(0, 0, 1, 20, 0),
    clean(-10, -4, look::clean_left), turn(10, 4, 2, 30), clean(10, -4, look::clean_right),
    turn(-10, 4, 0, 20), ride(look::stand_left, travel::down, 124), halt,
    turn(0, 0, 1, 20, 0), clean(-10, -4, look::clean_left), turn(10, 4, 2, 30),
    clean(10, -4, look::clean_right), turn(-10, 4, 0, 20), ride(look::stand_left, travel::up, 500),
    // Out of sight for good.
    {0, 0, look::gone, 0, -1, travel::keep, 0},
};

void windowcleaner_object::on_create() {
  cleanermove = 0;
  set_sprite("windowcleanerright_sprite");
  image_speed = clean_animation;
  timer[0] = least_wait + random().real(extra_wait);
}

void windowcleaner_object::bind(engine::VarVisitor& v) { v(NAMED(cleanermove)); }

void windowcleaner_object::on_timer(int n) {
  if (n != 0 || cleanermove < 0 || cleanermove >= cleaner_moves) return;
  const cleaner_move& m = cleaner_program[int(cleanermove)];
  cleanermove += 1;
  if (m.pose == look::gone) {
    destroy_all<windowelevator_object>();
    destroy_all<windowelevatorfloor_object>();
    destroy();
    return;
  }
  x += m.dx;
  y += m.dy;
  switch (m.pose) {
    case look::turn:
      set_sprite("windowcleanerturn_sprite");
      frame = m.turn_from;
      image_speed = turn_animation;
      break;
    case look::clean_right:
    case look::clean_left:
      set_sprite(m.pose == look::clean_right ? "windowcleanerright_sprite" : "windowcleanerleft_sprite");
      image_speed = clean_animation;
      break;
    case look::stand_right: show_still(*this, "windowcleanerstandright_sprite"); break;
    case look::stand_left: show_still(*this, "windowcleanerstandleft_sprite"); break;
    default: break;
  }
  auto together = [&](auto&& act) {
    act(static_cast<engine::Instance&>(*this));
    each<windowelevator_object>(act);
    each<windowelevatorfloor_object>(act);
  };
  if (m.platform_frame >= 0)
    each<windowelevator_object>([&](engine::Instance& p) { p.frame = m.platform_frame; });
  switch (m.motion) {
    case travel::down: together([](engine::Instance& i) { i.vspeed = travel_speed; }); break;
    case travel::up: together([](engine::Instance& i) { i.vspeed = -travel_speed; }); break;
    case travel::stop: together([](engine::Instance& i) { i.vspeed = 0; }); break;
    case travel::next_column:
      together([](engine::Instance& i) {
        i.x += column_step;
        i.vspeed = travel_speed;
      });
      break;
    case travel::keep: break;
  }
  timer[0] = m.wait == random_wait ? least_wait + random().real(extra_wait) : m.wait;
}

void windowelevator_object::on_create() { show_still(*this, "windowelevator_sprite"); }

void windowelevatorfloor_object::on_create() { show_still(*this, "windowelevatorfloor_sprite"); }

void define_window_cleaner(engine::GameDef& def) {
  add_kinds<windowcleaner_object, windowelevator_object, windowelevatorfloor_object>(def.kinds);
  define_window_cleaner_pictures(def);
}

// He starts on the first column's upper windows; the platform's position is its floor.
void lay_out_city09(engine::RoomDef& city09) {
  constexpr double start_x = 216, floor_y = 130, standing_above_floor = 40;
  city09.background = [street = city09.background](engine::Image& img) {
    if (street) street(img);
    paint_office_block(img);
  };
  city09.place<windowelevator_object>(start_x, floor_y);
  city09.place<windowcleaner_object>(start_x, floor_y - standing_above_floor);
  city09.place<windowelevatorfloor_object>(start_x, floor_y);
}

}  // namespace coinville
