// The road-closed site: the worker's two lines, the site men's turns, the man in the hole and
// the driller.
#include "districts/city/streets/road_site.h"

#include "core/kinds.h"
#include "core/still_picture.h"
#include "core/var_names.h"
#include "districts/city/streets/street_art.h"
#include "engine/numbers.h"

namespace coinville {

namespace {

constexpr double work_animation = 0.1, drill_animation = 0.5;
constexpr double rest_steps = 50;
constexpr double hole_x = 606, hole_rim_y = 352;
constexpr double climb_speed = 1;
constexpr double look_front = 10;
constexpr double drill_beat = 2;
constexpr double worker_x = 380, zone_x = 320;
constexpr double small_man_x = 470, tall_man_x = 700, driller_x = 540;

// 80, 120 or 160 steps of work.
double work_spell(const engine::Instance& by) { return 40.0 * by.random().integer(2, 4); }
// From `least` up to, not including, `least + extra` steps.
double between(const engine::Instance& by, double least, double extra) {
  return least + by.random().real(extra);
}

const talk_lines worker_lines = {
    {0, "SORRY,  THE  ROAD  IS  CLOSED  FOR  NOW:"},
    {1, "WE'RE  STILL  WORKING  ON  IT!"},
    {2, &city07control_object::end_road_talk},
};

}  // namespace

// ---------------------------------------------------------------- the controller

void city07control_object::on_create() {
  create<sitemanwork_object>(hole_x, sitemanwork_object::down_y);
  sitemen = random().integer(1, 2);  // the men, placed after the controller, read it
  timer[0] = work_spell(*this);
}

// Turns of work: the first man, a rest, the other man, a rest, and round again.
void city07control_object::on_timer(int n) {
  if (n == 0 || n == 2) {
    each<siteman>([](siteman& m) { m.rest(); });
    timer[n + 1] = rest_steps;
  } else if (n == 1 || n == 3) {
    // Timer 1 sends the other man to work, timer 3 the first one again.
    const bool small_works = (n == 3) == (sitemen == 1);
    if (small_works) each<sitemansmall_object>([](siteman& m) { m.work(); });
    else each<sitemantall_object>([](siteman& m) { m.work(); });
    if (n == 1) timer[2] = work_spell(*this);
    else timer[0] = work_spell(*this);
  }
}

void city07control_object::bind(engine::VarVisitor& v) {
  talk_controller::bind(v);
  v(NAMED(sitemen));
}

const talk_lines& city07control_object::lines() const { return worker_lines; }

void city07control_object::on_talk_start(hero_object& hero) { show_still(hero, "herostandright_sprite"); }

void city07control_object::end_road_talk() { end_talk(talk); }

// ---------------------------------------------------------------- the site men

// Made with the room, after its controller: the one it chose starts working.
void siteman::on_create() {
  rest();
  if (read(&city07control_object::sitemen) == number_) work();
}

void siteman::work() {
  set_sprite(picture_);
  frame = 0;
  image_speed = work_animation;
}

void siteman::rest() { show_still(*this, picture_); }

// ---------------------------------------------------------------- the man in the hole

void sitemanwork_object::on_create() {
  show_still(*this, "sitemanwork_sprite");
  frame = 1;
  directionlook = 0;
  timer[0] = between(*this, 200, 300);
}

void sitemanwork_object::on_step() {
  if (vspeed < 0 && engine::at_most(y, up_y)) {
    vspeed = 0;
    y = up_y;
    directionlook = random().integer(1, 2);
    frame = directionlook == 1 ? 0 : 2;
    timer[1] = between(*this, 100, 200);
  } else if (vspeed > 0 && engine::at_least(y, down_y)) {
    vspeed = 0;
    y = down_y;
    timer[0] = between(*this, 200, 300);
  }
}

void sitemanwork_object::on_timer(int n) {
  if (n == 0) {
    vspeed = -climb_speed;
  } else if (n == 1) {
    frame = 1;
    timer[2] = look_front;
  } else if (n == 2) {
    frame = directionlook == 1 ? 2 : 0;
    timer[3] = between(*this, 100, 200);
  } else if (n == 3) {
    frame = 1;
    vspeed = climb_speed;
  }
}

void sitemanwork_object::on_draw(engine::Canvas& c) {
  c.set_clip(0, 0, 800, int(hole_rim_y));
  draw_self(c);
  c.reset_clip();
}

void sitemanwork_object::bind(engine::VarVisitor& v) { v(NAMED(directionlook)); }

// ---------------------------------------------------------------- the driller

void sitemandrill_object::on_create() {
  set_sprite("sitemandrill_sprite");
  image_speed = drill_animation;
  play("drill_sound");
  timer[0] = drill_beat;
  timer[1] = between(*this, 200, 500);
}

// Timer 0 keeps the drill sounding while he drills; timers 1 to 4 are his look about.
void sitemandrill_object::on_timer(int n) {
  if (n == 0) {
    if (shows("sitemandrill_sprite")) play("drill_sound");
    timer[0] = drill_beat;
  } else if (n == 1) {
    show_still(*this, "sitemandrilllook_sprite");
    frame = 1;
    timer[2] = look_front;
  } else if (n == 2) {
    frame = random().integer(0, 1) * 2;
    timer[3] = between(*this, 200, 300);
  } else if (n == 3) {
    frame = 1;
    timer[4] = look_front;
  } else if (n == 4) {
    set_sprite("sitemandrill_sprite");
    frame = 0;
    image_speed = drill_animation;
    timer[1] = between(*this, 200, 500);
  }
}

void roadworker_object::on_create() { show_still(*this, "roadworker_sprite"); }

void define_road_site(engine::GameDef& def) {
  def.kinds.add_group<siteman>();
  add_kinds<city07control_object, sitemansmall_object, sitemantall_object, sitemanwork_object,
            sitemandrill_object, roadworker_object>(def.kinds);
}

void lay_out_city07(engine::RoomDef& room) {
  room.background = [street = room.background](engine::Image& img) {
    if (street) street(img);
    street_art::paint_road_site(img);
  };
  room.place<sitemansmall_object>(small_man_x, 256);
  room.place<sitemantall_object>(tall_man_x, 256);
  room.place<sitemandrill_object>(driller_x, 256);
  room.place<roadworker_object>(worker_x, 256);
  room.place<block2_object>(zone_x, 260);
}

}  // namespace coinville
