// The flight's control: the distance still to fly, the schedule of hazards and the flag, and
// the hit meter.
#include <initializer_list>

#include "core/still_picture.h"
#include "core/talk.h"
#include "districts/park/balloon/flight.h"

namespace coinville {

namespace {

constexpr double meter_x = 400, meter_y = 20;

// The formations of the schedule: a bird is its beak and then the bird at one place, a
// volcano its cone and then its top.
using formation = std::vector<scheduled_spawn>;

formation mountain(double x, double y) { return {spawn_of<mountain_object>(x, y)}; }
formation hawk(double x, double y) {
  return {spawn_of<hawkbeak_object>(x, y), spawn_of<hawk_object>(x, y)};
}
formation vulture_left(double x, double y) {
  return {spawn_of<vulturebeakleft_object>(x, y), spawn_of<vultureleft_object>(x, y)};
}
formation vulture_right(double x, double y) {
  return {spawn_of<vulturebeakright_object>(x, y), spawn_of<vultureright_object>(x, y)};
}
formation volcano(double x, double y) {
  return {spawn_of<volcano_object>(x, y), spawn_of<volcanotop_object>(x, y)};
}
formation flag(double x, double y) { return {spawn_of<mountainflag_object>(x, y)}; }

schedule_row row(int count, std::initializer_list<formation> formations) {
  schedule_row r{count, {}};
  for (const formation& f : formations) r.spawns.insert(r.spawns.end(), f.begin(), f.end());
  return r;
}

// The hazards come from the right, just outside the screen, apart from the vultures that fly
// right, which come from the left; the flag stands on the last mountain.
const spawn_table schedule = {
    row(100, {mountain(1000, 318)}),
    row(400, {mountain(1000, 338), vulture_left(900, 100)}),
    row(700, {mountain(1000, 318), hawk(900, 128), volcano(1000, 278)}),
    row(900, {mountain(1000, 338)}),
    row(1000, {vulture_right(-100, 100)}),
    row(1100, {mountain(1000, 302)}),
    row(1400, {hawk(900, 76)}),
    row(1500, {vulture_right(-100, 128)}),
    row(2300, {mountain(1000, 302), hawk(900, 128)}),
    row(2600, {mountain(1000, 338)}),
    row(2700, {vulture_left(900, 76), vulture_right(-100, 128)}),
    row(2800, {volcano(1000, 278)}),
    row(2900, {mountain(1000, 302)}),
    row(3000, {hawk(900, 76)}),
    row(3100, {mountain(1000, 338)}),
    row(3300, {mountain(1000, 302), vulture_right(-100, 76)}),
    row(3400, {vulture_right(-100, 128)}),
    row(3500, {mountain(1000, 338), vulture_right(-100, 100)}),
    row(3600, {vulture_right(-100, 128)}),
    row(4300, {mountain(1000, 338)}),
    row(4400, {vulture_left(900, 76)}),
    row(4500, {mountain(1000, 318)}),
    row(4600, {vulture_left(900, 76), hawk(900, 128)}),
    row(4800, {hawk(900, 128)}),
    row(5000, {mountain(1000, 302), flag(978, 222)}),
};

}  // namespace

const spawn_table& flight_schedule() { return schedule; }

// ---------------------------------------------------------------- the control

ballooncontrol_object::ballooncontrol_object() { depth = text_depth; }

void ballooncontrol_object::on_create() { create<balloonhits_object>(meter_x, meter_y); }

// The distance counts while the balloon flies, and after a win while its end figure stands:
// the flag removes the one as it makes the other, so the two never count in one step.
void ballooncontrol_object::on_step() {
  objectcreate += 1;
  if (exactly_one<balloonhero_object>())
    count_distance(balloondistance, distancecount, steps_per_metre);
  if (exactly_one<balloonheroend_object>())
    count_distance(balloondistance, distancecount, steps_per_metre);
  run_schedule(*this, schedule, objectcreate);
}

void ballooncontrol_object::on_draw(engine::Canvas& c) { draw_distance(c, *this, balloondistance); }

void ballooncontrol_object::bind(engine::VarVisitor& v) {
  v("balloondistance", balloondistance)("distancecount", distancecount)("balloonhits", balloonhits)(
      "canhit", canhit)("objectcreate", objectcreate)("volcano", volcano);
}

// ---------------------------------------------------------------- the hit meter

balloonhits_object::balloonhits_object() { depth = text_depth + 1; }

void balloonhits_object::on_create() { show_still(*this, "balloonhits_sprite"); }

void balloonhits_object::on_step() {
  const double hits = read(&ballooncontrol_object::balloonhits);
  if (hits >= 1 && hits <= 3) frame = hits;
}

}  // namespace coinville
