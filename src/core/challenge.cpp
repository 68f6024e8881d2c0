// The challenge frame's banners, time bar and result endings.
#include "core/challenge.h"

#include <algorithm>
#include <cmath>

#include "core/text.h"
#include "engine/numbers.h"

namespace coinville {

using engine::Align;

namespace {
constexpr double banner_x = 400, banner_y = 180;
constexpr double hero_home_y = 256;  // the ground line, where a hero starts in a room

// Any value but 1 comes out yellow, so a caller that wants nothing drawn has to test for 0 itself,
// as the ready banner's draw does.
engine::Color banner_colour(double colour) { return colour == 1 ? engine::red : engine::yellow; }
}  // namespace

// ---------------------------------------------------------------- banners

void ready_banner::start(engine::Instance& owner) const {
  owner.play("challengestart_sound");
  owner.timer[end_timer] = banner_steps;
  owner.timer[blink_timer] = blink_steps;
}

void ready_banner::blink(engine::Instance& owner, double getready, double& getreadycolor) const {
  // A timer fires once per setting, so returning before the last line ends the blinking for good
  // once `getready` is 1.
  if (getready == 1) return;
  // The colour runs 0, 1, 2, 1, 2: the starting 0 is left at the first blink and never comes back.
  getreadycolor = getreadycolor == 1 ? 2 : 1;
  owner.timer[blink_timer] = blink_steps;
}

void ready_banner::draw(engine::Canvas& c, const engine::Instance& owner, double getready,
                        double getreadycolor) {
  if (getready != 0 || getreadycolor == 0) return;
  draw_outlined_text(c, owner, banner_x, banner_y, "GET  READY", banner_colour(getreadycolor),
                     Align::center);
}

// An outcome other than 1 or 2 plays no sound, but both timers still run, so the owner's end timer
// fires all the same.
void result_banner::start(engine::Instance& owner, double outcome) const {
  if (outcome == 1) owner.play("challengewin_sound");
  if (outcome == 2) owner.play("challengelose_sound");
  owner.timer[end_timer] = banner_steps;
  owner.timer[blink_timer] = blink_steps;
}

// Nothing here ends the blinking: each call sets the timer again for as long as the owner exists
// and passes the timer on.
void result_banner::blink(engine::Instance& owner, double& endgamecolor) const {
  endgamecolor = endgamecolor == 1 ? 2 : 1;
  owner.timer[blink_timer] = blink_steps;
}

void result_banner::draw(engine::Canvas& c, const engine::Instance& owner, double outcome,
                         double endgamecolor) {
  // The outcome is passed in at each draw rather than stored, and any value but 1 or 2 leaves the
  // text null and draws nothing.
  const char* text = outcome == 1 ? "CHALLENGE  COMPLETED" : outcome == 2 ? "CHALLENGE  FAILED" : nullptr;
  if (text)
    draw_outlined_text(c, owner, banner_x, banner_y, text, banner_colour(endgamecolor), Align::center);
}

// ---------------------------------------------------------------- intro

void challenge_intro::on_create() {
  getready = 0;
  getreadycolor = 0;
  banner.start(*this);
}

void challenge_intro::on_timer(int n) {
  if (n == banner.blink_timer) banner.blink(*this, getready, getreadycolor);
  if (n != banner.end_timer) return;
  getready = 1;
  // The play is set up while the intro still exists, because start_challenge() works through this
  // instance to create the control and find the walker.
  start_challenge();
  destroy();
}

void challenge_intro::on_draw(engine::Canvas& c) { ready_banner::draw(c, *this, getready, getreadycolor); }

void challenge_intro::bind(engine::VarVisitor& v) {
  v("getready", getready)("getreadycolor", getreadycolor);
}

// ---------------------------------------------------------------- time

int timebar_frame(double counter) {
  constexpr double full = 5900, per_frame = 100;
  constexpr int last = 60;
  if (engine::below(counter, 0)) return last;
  if (engine::at_least(counter, full)) return 0;
  // Counters that stand on a boundary (within the tolerance) still show the earlier frame.
  const int k = int(std::ceil((full - counter) / per_frame - engine::tolerance));
  // The ends stay reserved for the two early returns: a counter of 0 gives 59, and 60 is left to
  // counters below 0.
  return std::clamp(k, 1, last - 1);
}

void challenge_timebar::on_create() {
  set_sprite("bar_sprite");
  frame = 0;
  image_speed = 0;
}

void challenge_timebar::on_step() { frame = timebar_frame(counter_(*this)); }

void draw_time_label(engine::Canvas& c, const engine::Instance& control) {
  draw_text(c, control, 2, 362, "TIME");
}

// ---------------------------------------------------------------- result

void challenge_result::on_create() {
  endgamecolor = 1;
  // The sound is chosen from the result flag at this moment, so the flag must be set before this
  // object is created; a later change would alter only the text.
  banner_.start(*this, outcome());
}

void challenge_result::on_timer(int n) {
  if (n == banner_.blink_timer) banner_.blink(*this, endgamecolor);
  // The end timer is not set again here, so finish() runs once unless a subclass restarts it.
  if (n == banner_.end_timer) finish();
}

void challenge_result::on_draw(engine::Canvas& c) {
  result_banner::draw(c, *this, outcome(), endgamecolor);
}

void challenge_result::bind(engine::VarVisitor& v) { v("endgamecolor", endgamecolor); }

void challenge_result::back_to(std::string_view host_room) const { world().goto_room(host_room); }

void challenge_result::lose_to(std::string_view loss_room, double hero_x) const {
  // The hero is carried into the new room, since he is made in the step of the change.
  create<hero_object>(hero_x, hero_home_y);
  world().goto_room(loss_room);
}

// No room change clears this object away here, so it destroys itself after making the hero, and
// returns him for the caller to adjust.
hero_object* challenge_result::hero_back_at(double hero_x, double hero_y) {
  hero_object* hero = create<hero_object>(hero_x, hero_y);
  destroy();
  return hero;
}

}  // namespace coinville
