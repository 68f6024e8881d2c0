// The guard step rule, the four guards, their fall and their return.
#include "arcade/alien_maze/guards.h"

#include <cmath>
#include <vector>

#include "arcade/alien_maze/alien.h"
#include "arcade/alien_maze/boss.h"
#include "arcade/alien_maze/control.h"
#include "arcade/alien_maze/orbs.h"

namespace coinville {

using namespace alien_maze;

namespace {

constexpr double guard_animation = 0.125;

// Walkers decide on cell positions; putting them exactly there keeps the rounding of
// speeds such as 1.6 px per step from adding up.
double on_grid(double v, double first) { return first + cell * std::round((v - first) / cell); }

// Strict comparisons mean a walker level with the point prefers neither way on that axis. With x
// 100 and px 180, toward gives dx 80 and prefers right; away gives -80 and prefers left.
bool prefers(heading h, double x, double y, double px, double py, steer_sense sense) {
  const double dx = sense == steer_sense::away ? x - px : px - x;
  const double dy = sense == steer_sense::away ? y - py : py - y;
  switch (h) {
    case heading::right: return dx > 0;
    case heading::left: return dx < 0;
    case heading::down: return dy > 0;
    default: return dy < 0;
  }
}

heading pick(engine::Instance& by, const std::vector<heading>& from) {
  // The list must not be empty: the draw includes both ends, and the last index would be -1.
  return from[size_t(by.random().integer(0, int(from.size()) - 1))];
}

struct world_pace {
  double speed, pause;
};

// Random, follow and surround guards by world: speed times pause is one cell.
world_pace pace_for(double bosslevel) {
  // The small margin lets a level that rounding left just under 2 count as 2. All three paces
  // cover 40 px: 1.6 * 25, 2 * 20 and 2.5 * 16.
  if (bosslevel < 2 - 1e-6) return {1.6, 25};
  if (bosslevel < 4 - 1e-6) return {2, 20};
  return {2.5, 16};
}

}  // namespace

void maze_walker::bind(engine::VarVisitor& v) {
  v(NAMED(guardspeed))(NAMED(guardpause))(NAMED(rightpossible))(NAMED(leftpossible))
   (NAMED(downpossible))(NAMED(uppossible))(NAMED(rightfollow))(NAMED(leftfollow))
   (NAMED(downfollow))(NAMED(upfollow))(NAMED(guarddirection));
}

// Each decision starts the move to the next cell and sets the timer for the following decision, so
// the walk keeps itself going until a decision returns early.
void maze_walker::guard_step_rule(walk_looks looks, const engine::Instance* point,
                                  steer_sense sense, double speed, double pause) {
  // A walker that drifted to 79.9997 px past first_x is put back at 80, so the tests for free ways
  // start from a true cell.
  x = on_grid(x, first_x);
  y = on_grid(y, first_y);
  // Both tables must keep the order of headings, because one index i serves all three.
  double* possible[] = {&rightpossible, &leftpossible, &downpossible, &uppossible};
  double* follow[] = {&rightfollow, &leftfollow, &downfollow, &upfollow};
  for (int i = 0; i < 4; ++i) *possible[i] = *follow[i] = 0;
  guarddirection = 0;
  // The heading is the way of the last move, while a walk look shows it.
  const std::string name = sprite_name();
  const heading came = name.starts_with(looks.stem) ? heading_of(name) : heading::none;
  std::vector<heading> open, preferred;
  for (int i = 0; i < 4; ++i) {
    const heading h = headings[i];
    // The way back is left out even when it is free, so a walker turns round only in a dead end.
    if (h == reverse(came) || !free_toward(*this, h)) continue;
    *possible[i] = 1;
    open.push_back(h);
    // At most two ways can be preferred, one on each axis.
    if (point && sense != steer_sense::none && prefers(h, x, y, point->x, point->y, sense)) {
      *follow[i] = 1;
      preferred.push_back(h);
    }
  }
  heading way;
  if (open.empty()) {
    if (came == heading::none) {  // boxed in: it stays, and decides no more
      hspeed = vspeed = 0;
      return;
    }
    // Dead end: the way back, kept out of the open list above, is all that remains.
    way = reverse(came);
  } else if (open.size() == 1) {
    way = open.front();
  } else if (open.size() == 4 || preferred.empty()) {
    // Four open ways occur only without a last heading, so a new guard at a full crossing starts
    // at random even if it has a point to steer by. The draw also serves guards with no point or
    // no open way that suits them.
    way = pick(*this, open);
  } else {
    // Distance does not count: with the point 80 px right and 40 px up, and both ways open, right
    // and up are equally likely.
    way = preferred.size() == 1 ? preferred.front() : pick(*this, preferred);
  }
  guarddirection = double(int(way));
  // This sprite is also the walker's memory: the next decision reads the last heading from its
  // name.
  set_sprite(look(looks.stem, way));
  image_speed = guard_animation;
  hspeed = speed * step_x(way);
  vspeed = speed * step_y(way);
  timer[decision_timer] = pause;
}

// ---------------------------------------------------------------- the guards

void maze_guard::on_create() {
  // The standing look does not start with the walk stem, so the first decision finds no last
  // heading and rules out no way.
  set_sprite("vgguardstand_sprite");
  use_mask(*this, walker_mask);
  depth = guard_depth;
  frame = 0;
  image_speed = 0;
  // Called here and not in a constructor, where the scared guard's override would not be reached.
  set_speed_for_world();
  timer[decision_timer] = 1;
}

void maze_guard::set_speed_for_world() {
  const world_pace pace = pace_for(read(&vgaliencontrol_object::bosslevel));
  guardspeed = pace.speed;
  guardpause = pace.pause;
}

void vgguardscared_object::set_speed_for_world() {
  // The scared guard keeps this pace in every world; 2 * 20 is still one cell.
  guardspeed = 2;
  guardpause = 20;
}

void maze_guard::on_timer(int n) {
  if (n != decision_timer) return;
  // Looked up afresh at each decision, so the guard steers by where its point is now. A null point
  // leaves it choosing at random.
  const engine::Instance* point = steering_point();
  guard_step_rule({"vgguardwalk"}, point, sense(), guardspeed, guardpause);
}

const engine::Instance* vgguardfollow_object::steering_point() const {
  return the_one<vgalien_object>(*this);
}
const engine::Instance* vgguardscared_object::steering_point() const {
  return the_one<vgalien_object>(*this);
}
const engine::Instance* vgguardsurround_object::steering_point() const {
  return the_one<vgblockalien_object>(*this);
}

void maze_guard::on_touch(engine::Instance& piece) {
  if (!piece.is<vglightning_object>()) return;
  // The fall figure takes the guard's position, so it is made before the guard is destroyed.
  make_fall<vgguardfallright_object, vgguardfallleft_object, vgguardfalldown_object,
            vgguardfallup_object>(*this, beam_heading(piece));
  make_creator();
  destroy();
}

// The creator is invisible and draws its own corner, so its position of 0, 0 has no effect.
void vgguardrandom_object::make_creator() const { create<vgguardrandomcreator_object>(0, 0); }
void vgguardfollow_object::make_creator() const { create<vgguardfollowcreator_object>(0, 0); }
void vgguardsurround_object::make_creator() const { create<vgguardsurroundcreator_object>(0, 0); }
void vgguardscared_object::make_creator() const { create<vgguardscaredcreator_object>(0, 0); }

// ---------------------------------------------------------------- knocked out

void knocked_figure::on_create() {
  bool rightward = beam_ == heading::right;
  // A sideways beam fixes the side he flies to; an upright one leaves it to a coin toss.
  if (beam_ == heading::up || beam_ == heading::down) rightward = random().integer(0, 1) == 1;
  const bool upward = beam_ != heading::down;
  set_sprite(rightward ? looks_.right : looks_.left);
  frame = 0;
  image_speed = 0.25;
  // Angles run anticlockwise from the right, so 45 is up and right and 315 down and right. Only a
  // downward beam sends the figure down.
  set_motion(upward ? (rightward ? 45 : 135) : (rightward ? 315 : 225), 10);
  if (looks_.sound) play("knighthit_sound");
}

void knocked_figure::on_step() {
  // Only the bound on the beam's side is tested, and the flight heads that way. At about 7.07 px
  // per step on each axis, a figure struck rightward at x 400 is gone after 71 steps.
  const bool gone = beam_ == heading::right  ? x > 900
                    : beam_ == heading::left ? x < -100
                    : beam_ == heading::up   ? y < -100
                                             : y > 500;
  if (gone) destroy();
}

// ---------------------------------------------------------------- the return

namespace {
constexpr double return_corners[4][2] = {{first_x, first_y}, {last_x, first_y},
                                         {first_x, last_y}, {last_x, last_y}};
constexpr double blink_steps = 20, blinks_before_return = 8;
}  // namespace

// One return at a time: while any marker blinks, every creator waits a step and looks again.
void guard_creator::on_timer(int) {
  if (exists<guard_start_marker>()) {
    timer[0] = 1;
    return;
  }
  guardlocation = random().integer(1, 4);
  // The drawn location is 1 to 4 and the table starts at 0.
  const auto& corner = return_corners[int(guardlocation) - 1];
  make_marker(corner[0], corner[1]);
  destroy();
}

void guard_start_marker::on_create() {
  set_sprite("vgguardstart_sprite");
  frame = 0;
  image_speed = 0;
  blinks = 0;
  play("warning_sound");
  timer[0] = blink_steps;
}

void guard_start_marker::on_timer(int) {
  blinks += 1;
  // The eighth timer, 160 steps after the start, brings the guard at the marker's own position.
  if (blinks >= blinks_before_return) {
    make_guard();
    destroy();
    return;
  }
  frame = int(blinks) % 2;
  // Together with the one at creation, the warning sounds four times: at 0, 2, 4 and 6 blinks.
  if (frame == 0) play("warning_sound");
  timer[0] = blink_steps;
}

// Pending creators and markers have to go too, or guards would still return later. Removing guards
// this way queues no new ones, since that happens only when a beam touches them.
void remove_hunters(const engine::Instance& by) {
  by.destroy_all<maze_guard>();
  by.destroy_all<guard_creator>();
  by.destroy_all<guard_start_marker>();
  by.destroy_all<boss_laser>();
}

}  // namespace coinville
