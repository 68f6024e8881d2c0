// zoo02: the elephants and their jets, the visitors who turn to watch them, and the one who
// talks to the hero.
#include "core/game_state.h"
#include "core/still_picture.h"
#include "districts/zoo/visitors/visitors.h"
#include "engine/numbers.h"

namespace coinville {

namespace {

constexpr double turn_steps = 10;
constexpr double rest = 100, rest_extra = 300, raise_steps = 10, jet_steps = 200;
constexpr double watch_after = 50;  // from the raised trunk: 40 steps into the jet
// Measured from the elephant's own position: elephant2 at x 130 sprays from 242, and elephant3 at
// 670 from 554, both at y 217.
constexpr double jet_right_dx = 112, jet_left_dx = -116, jet_dy = 1;
constexpr double drop_rise = 3, drop_gravity = 0.3, drop_gone_below = 320;
enum elephant_timer : int { raise = 0, spray = 1, lower = 2, at_rest = 3, watch = 4 };

const talk_lines visitor_lines = {
    {0, "WHAT  A  LOVELY  DAY  FOR  A  FAMILY  TRIP!"},
    {1, "THE  ZOO  IS  THE  BEST  PLACE  FOR  A  DAY  OUT."},
    {2, &zoo02control_object::end_visitor_talk},
};

template <class K>
double frame_of(const engine::Instance& by) {
  // With no such instance the answer is 0, which for an elephant is the resting frame, so visitors
  // treat a missing elephant as one at rest.
  const K* k = by.first<K>();
  return k ? k->frame : 0;
}

bool shows_frame(const engine::Instance& thing, double f) { return engine::near(thing.frame, f); }

// A visitor resting turns to a jet with a chance of one in two, unless `unless` holds.
template <class Visitor>
void may_turn(const engine::Instance& by, double to, bool unless = false) {
  by.each<Visitor>([&](Visitor& v) {
    // A visitor already watching the other jet is left alone, and the random draw is made only for
    // one who could turn.
    if (!unless && shows_frame(v, zoo_visitor::rests) && by.random().chance(0.5)) v.frame = to;
  });
}

}  // namespace

// ---------------------------------------------------------------- the talk

void zoo02control_object::on_create() { write(&control_object::zooappear, 1); }

const talk_lines& zoo02control_object::lines() const { return visitor_lines; }

void zoo02control_object::on_talk_start(hero_object& hero) {
  show_still(hero, "herostandright_sprite");
  each<zoovisitor1_object>([this](zoovisitor1_object& v) {
    // While this is 1, the visitor's own step leaves his frame alone. Otherwise he would drop back
    // to rest in the middle of the talk whenever elephant2 was resting.
    v.visitortalk = 1;
    if (!shows_frame(v, zoo_visitor::watches_right)) {
      v.frame = zoo_visitor::watches_left;
      return;
    }
    // From watching right he turns in two stages: frame 0 becomes 1 now, and the timer makes it 2
    // ten steps later.
    v.frame = zoo_visitor::rests;
    timer[0] = turn_steps;
  });
}

void zoo02control_object::on_timer(int n) {
  if (n == 0)
    each<zoovisitor1_object>([](zoovisitor1_object& v) { v.frame = zoo_visitor::watches_left; });
}

void zoo02control_object::end_visitor_talk() {
  end_talk(talk);
  each<zoovisitor1_object>([](zoovisitor1_object& v) {
    v.frame = zoo_visitor::rests;
    v.visitortalk = 0;
  });
}

// ---------------------------------------------------------------- the elephants

void elephant::on_create() {
  show_still(*this, picture_);
  timer[raise] = rest + random().real(rest_extra);
}

// Each timer sets the next, so the cycle runs by itself: frame 1 for 10 steps, frame 2 for 200,
// frame 3 for 10, then frame 0 for 100 steps plus a random share of 300. The watch timer is
// started beside this chain and does not affect it.
void elephant::on_timer(int n) {
  switch (n) {
    case raise:
      frame = 1;
      timer[spray] = raise_steps;
      timer[watch] = watch_after;
      break;
    case spray:
      frame = 2;
      timer[lower] = jet_steps;
      break;
    case lower:
      frame = 3;
      timer[at_rest] = raise_steps;
      break;
    case at_rest:
      frame = 0;
      timer[raise] = rest + random().real(rest_extra);
      break;
    case watch:
      if (sprays_right_) {
        may_turn<zoovisitor1_object>(*this, zoo_visitor::watches_left);
        // Visitor 1 stands to the left of visitor 2. This condition, and its mirror image in the
        // other branch, keep the two from ending up face to face, one watching right and the other
        // left.
        may_turn<zoovisitor2_object>(*this, zoo_visitor::watches_left,
                                     engine::near(frame_of<zoovisitor1_object>(*this), zoo_visitor::watches_right));
        may_turn<zoovisitor3_object>(*this, zoo_visitor::watches_left);
      } else {
        may_turn<zoovisitor1_object>(*this, zoo_visitor::watches_right,
                                     engine::near(frame_of<zoovisitor2_object>(*this), zoo_visitor::watches_left));
        may_turn<zoovisitor2_object>(*this, zoo_visitor::watches_right);
        may_turn<zoovisitor3_object>(*this, zoo_visitor::watches_right);
      }
      break;
    default:
      break;
  }
}

void elephant::on_step() {
  if (!shows_frame(*this, 2)) return;
  if (sprays_right_) create<elephantwaterright_object>(x + jet_right_dx, y + jet_dy);
  else create<elephantwaterleft_object>(x + jet_left_dx, y + jet_dy);
}

void water_drop::on_create() {
  show_still(*this, "elephantwater_sprite");
  // The random part spreads the drops into a fan: a draw of 0 gives 1 px per step and a draw of 5
  // gives 2. The direction only mirrors it.
  hspeed = direction_ * (1 + 0.2 * random().integer(0, 9));
  vspeed = -drop_rise;
}

void water_drop::on_step() {
  // The upward speed of 3 is used up after about ten steps at 0.3 a step, and from then on the
  // drop falls.
  gravity = drop_gravity;
  if (engine::above(y, drop_gone_below)) destroy();
}

// ---------------------------------------------------------------- the visitors

void zoo_visitor::on_create() {
  show_still(*this, picture_);
  frame = rests;
}

// A visitor watches a jet until its elephant is fully back at rest.
void zoo_visitor::on_step() {
  if (talking()) return;
  const bool e2_rests = engine::near(frame_of<elephant2_object>(*this), 0);
  const bool e3_rests = engine::near(frame_of<elephant3_object>(*this), 0);
  // Frames 1 to 3 all count as not resting, so a visitor keeps watching while the trunk goes down.
  // When only one elephant is back at rest, the two tests below release just those who were
  // watching that one.
  if (e2_rests && e3_rests) frame = rests;
  if (e2_rests && shows_frame(*this, watches_left)) frame = rests;
  if (e3_rests && shows_frame(*this, watches_right)) frame = rests;
}

void zoovisitor1_object::on_create() {
  visitortalk = 0;
  zoo_visitor::on_create();
}

void zoovisitor1_object::bind(engine::VarVisitor& v) { v("visitortalk", visitortalk); }

}  // namespace coinville
