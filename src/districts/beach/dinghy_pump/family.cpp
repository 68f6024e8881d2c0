// The dinghy family of beach05: the old man, his two grandchildren, the dinghy, and the
// sailing dinghy that takes the three of them out to sea (or across the park01 pond).
#include "core/game_state.h"
#include "core/named.h"
#include "districts/beach/dinghy_pump/dinghy_pump.h"
#include "engine/numbers.h"

namespace coinville {

namespace {

// Moves the family from the pump to open sea, with each figure's state held in the sprite it
// shows. A child that reaches its boarding mark vanishes into the dinghy: the boy swaps the empty
// one for rubberboatboy_object, and the girl then changes that one's picture. The old man pushes
// it, wades after it and trades it for rubberboatfull_object, which brings its own wake and drifts
// off to the right. The boy has to board before the girl, and both before the old man climbs in,
// since each step works on the object left by the last.
constexpr double pumping_speed = 0.05, walking_speed = 0.25, fidget_speed = 0.1;
constexpr double push_from_x = 404, wade_from_x = 608, climb_in_x = 704, wade_drop = 12;
constexpr double gone_left_of = -100, gone_right_of = 1000;
constexpr double wake_dx = -2, wake_dy = 26;
constexpr double family_depth = 10, dinghy_depth = 20, wake_depth = 21;

// False both when he is busy with something else and when he is not in the room; callers that must
// tell these apart also test for his existence.
bool oldman_pumps(const engine::Instance& by) {
  const oldman_object* man = by.first<oldman_object>();
  return man && man->shows("oldmanpump_sprite");
}

bool family_gone_to_carnival(const engine::Instance& by) {
  return by.read(&control_object::oldman) == 1;
}

}  // namespace

// ---------------------------------------------------------------- the old man

oldman_object::oldman_object() { depth = family_depth; }

void oldman_object::on_create() {
  set_sprite("oldmanpump_sprite");
  image_speed = pumping_speed;
}

void oldman_object::animate(std::string_view picture, double speed) {
  set_sprite(picture);
  image_speed = speed;
}

void oldman_object::walk(std::string_view picture, double px_per_step) {
  animate(picture, walking_speed);
  hspeed = px_per_step;
}

// The tests run top to bottom on the current sprite, so a block that changes the sprite also ends
// its own condition, and one-off changes to x or y happen once.
void oldman_object::on_step() {
  const double outcome = pump_outcome(*this);
  const bool walks = shows("oldmanwalkright_sprite") || shows("oldmanwalkleft_sprite");
  if ((walks || shows("oldmanpush_sprite")) && engine::near(frame, 1)) play("footstep1_sound");
  // Stops on the second picture, so the turn does not loop while he stays turned.
  if (shows("oldmanturn_sprite") && engine::at_least(frame, 1)) {
    frame = 1;
    image_speed = 0;
  }
  // The frame goes back to 0 before pumping resumes, because pump_object counts a frame of 1 or
  // more as a stroke.
  if (shows("oldmanturnback_sprite") && engine::at_least(frame, 1)) {
    frame = 0;
    animate("oldmanpump_sprite", pumping_speed);
    x += 12;
  }
  // With outcome 2 he does not stop here but walks on until he is past gone_left_of. Otherwise x
  // and y are set exactly, which removes any overshoot.
  if (shows("oldmanwalkleft_sprite") && engine::at_most(x, oldman_aside_x) && outcome != 2) {
    hspeed = 0;
    x = oldman_aside_x;
    y = oldman_y;
    set_sprite("oldmanstand_sprite");
    frame = 0;
    image_speed = 0;
  }
  // Man and dinghy both move 1 px per step, which keeps their distance fixed: from 404 to 608
  // takes about 204 steps.
  if (shows("oldmanwalkright_sprite") && engine::at_least(x, push_from_x) && outcome == 1) {
    walk("oldmanpush_sprite", 1);
    each<rubberboatboy_object>([](rubberboatboy_object& boat) { boat.hspeed = 1; });
  }
  // The dinghy stops while he goes on at 2 px per step, so he catches up with it over the 96 px to
  // climb_in_x.
  if (shows("oldmanpush_sprite") && engine::at_least(x, wade_from_x)) {
    y += wade_drop;
    walk("oldmanwalkwater_sprite", 2);
    each<rubberboatboy_object>([](rubberboatboy_object& boat) { boat.hspeed = 0; });
  }
  if (shows("oldmanwalkwater_sprite") && engine::at_least(x, climb_in_x)) {
    // The full dinghy takes its position from the old one, so it must be created before that one
    // is destroyed.
    if (const rubberboatboy_object* boat = first<rubberboatboy_object>())
      create<rubberboatfull_object>(boat->x, boat->y);
    destroy_all<rubberboatboy_object>();
    destroy();
    return;
  }
  // Gone to the carnival in the after-story, or walked out of the room on either side.
  if (family_gone_to_carnival(*this) || engine::below(x, gone_left_of) ||
      engine::above(x, gone_right_of))
    destroy();
}

// ---------------------------------------------------------------- the grandchildren

beach_child::beach_child(std::string_view idle, double first_frame, std::string_view walk_right,
                         std::string_view walk_left)
    : idle_(idle), walk_right_(walk_right), walk_left_(walk_left), first_frame_(first_frame) {
  depth = family_depth;
}

void beach_child::on_create() {
  kidmove = 0;
  frame = first_frame_;
  fidget();
}

void beach_child::fidget() {
  set_sprite(idle_);
  image_speed = fidget_speed;
}

void beach_child::walk(std::string_view picture, double px_per_step) {
  set_sprite(picture);
  image_speed = walking_speed;
  hspeed = px_per_step;
}

// kidmove is 0 while the child fidgets and 1 once it has been stilled to watch. Each change tests
// the flag first and so acts once; without that, the idle sprite would be set again every step and
// wipe out the walking one.
void beach_child::on_step() {
  const bool hero_pumps = exists<heropump_object>();
  if (!hero_pumps && oldman_pumps(*this) && kidmove == 1) {
    kidmove = 0;
    frame = first_frame_;
    fidget();
  }
  if (!hero_pumps && exists<oldman_object>() && !oldman_pumps(*this) && kidmove == 0) {
    kidmove = 1;
    set_sprite(idle_);
    frame = 0;
    image_speed = 0;
  }
  if (hero_pumps && kidmove == 1) {
    kidmove = 0;
    frame = first_frame_;
    fidget();
  }
  if (engine::at_least(x, boarding_x())) {
    on_boarding_mark();
    destroy();
    return;
  }
  if ((shows(walk_right_) || shows(walk_left_)) && engine::near(frame, 1)) play("footstep1_sound");
  if (family_gone_to_carnival(*this) || engine::below(x, gone_left_of)) destroy();
}

void beach_child::bind(engine::VarVisitor& v) { v("kidmove", kidmove); }

boybeach_object::boybeach_object()
    : beach_child("boybeach_sprite", 0, "boybeachwalkright_sprite", "boybeachwalkleft_sprite") {}

// The boy jumps into the full dinghy.
void boybeach_object::on_boarding_mark() {
  create<rubberboatboy_object>(dinghy_x, dinghy_y);
  destroy_all<rubberboat_object>();
}

girlbeach_object::girlbeach_object()
    : beach_child("girlbeach_sprite", 2, "girlbeachwalkright_sprite", "girlbeachwalkleft_sprite") {}

// The girl joins her brother.
void girlbeach_object::on_boarding_mark() {
  // Only the boy's dinghy is changed; if he has not boarded there is none, and she simply
  // disappears.
  each<rubberboatboy_object>([](rubberboatboy_object& boat) {
    boat.set_sprite("rubberboatboygirl_sprite");
    boat.frame = 0;
  });
}

// ---------------------------------------------------------------- the dinghy

rubberboat_object::rubberboat_object() { depth = dinghy_depth; }

void rubberboat_object::on_create() {
  set_sprite("rubberboat_sprite");
  frame = 0;
  image_speed = 0;
}

// Flat while nobody pumps; the pump and the race set its frame otherwise.
void rubberboat_object::on_step() {
  // Outcome 1 is excepted so that the pumped-up dinghy keeps its shape after heropump_object is
  // gone.
  if (!exists<heropump_object>() && !oldman_pumps(*this) && pump_outcome(*this) != 1) frame = 0;
}

rubberboatboy_object::rubberboatboy_object() { depth = dinghy_depth; }

void rubberboatboy_object::on_create() {
  set_sprite("rubberboatboy_sprite");
  frame = 0;
  image_speed = 0;
}

rubberboatfull_object::rubberboatfull_object() { depth = dinghy_depth; }

void rubberboatfull_object::on_create() {
  set_sprite("rubberboatfull_sprite");
  image_speed = 0.03;
  create<rubberboatwater_object>(x + wake_dx, y + wake_dy);
}

void rubberboatfull_object::on_step() {
  if (engine::above(x, gone_right_of)) {
    // Across the park01 pond, the duck swims in again behind the dinghy.
    if (exists_named(*this, "park01control_object")) create_named(*this, "duck_object", -100, 334);
    destroy_all<rubberboatwater_object>();
    destroy();
    return;
  }
  // The speed follows the two bobbing pictures: at 0.03 frames per step each lasts about 33 steps,
  // giving 1 px then 1.5 px per step. The wake is moved by the same amount because it has no
  // motion of its own.
  const double drift = engine::below(frame, 1) ? 1 : 1.5;
  x += drift;
  each<rubberboatwater_object>([drift](rubberboatwater_object& wake) { wake.x += drift; });
}

rubberboatwater_object::rubberboatwater_object() { depth = wake_depth; }

void rubberboatwater_object::on_create() {
  set_sprite("rubberboatwater_sprite");
  image_speed = 0.1;
}

}  // namespace coinville
