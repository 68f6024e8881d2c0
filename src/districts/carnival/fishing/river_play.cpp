// What moves on the river: the drifting and the reeled trash, the line and its hook, and the
// scrolling strips of ripples.
#include "core/var_names.h"
#include "districts/carnival/fishing/fishing.h"
#include "engine/numbers.h"

namespace coinville {

namespace {

constexpr double trash_animation = 0.1;  // frames per step: bobbing on the water
constexpr double missed_past_x = -50;
constexpr double reel_rise = 8;            // px per step
constexpr double reel_animation = 2;       // frames per step
constexpr double reel_top_frame = 45;      // the line is back at its depth from here
constexpr double trash_gone_frame = 43;    // the reeled item is out of sight from here
constexpr double strip_successor_at = -200, strip_gone_at = -2000, strip_length = 1600;

// Depths of drawing: the ripples behind the trash, the line and hook in front of it.
constexpr double strip_depth = 20, trash_depth = 10, tackle_depth = 0;

}  // namespace

// ---------------------------------------------------------------- drifting and reeled

void floating_trash::on_create() {
  depth = trash_depth;
  set_sprite(can_ ? "can_sprite" : "bottle_sprite");
  frame = 0;
  image_speed = trash_animation;
  hspeed = -fishing::lanes[lane_ - 1].speed;
}

void floating_trash::on_step() {
  if (!engine::below(x, missed_past_x)) return;
  each<fishingcontrol_object>([](fishingcontrol_object& c) { c.fishingpoints += 1; });
  play("sadface_sound");
  destroy();
}

void reeled_trash::on_create() {
  depth = trash_depth;
  set_sprite(picture_);
  frame = 0;
  image_speed = 0;
  x = fishing::line_x;
  hspeed = 0;
  vspeed = -reel_rise;
}

void reeled_trash::on_step() {
  const fishinghook_object* hook = first<fishinghook_object>();
  if (!hook || !engine::at_least(hook->frame, trash_gone_frame)) return;
  play("collect_sound");
  destroy();
}

// ---------------------------------------------------------------- line and hook

void fishing_tackle::on_create() {
  depth = tackle_depth;
  linemove = fishing::top_depth;
  raised = 0;
  lowered = 0;
  set_sprite(picture_);
  frame = linemove;
  image_speed = 0;
}

bool fishing_tackle::may_move() const {
  return exactly_one<fishingcontrol_object>() && !exists<fishingend_object>() &&
         read(&fishinghook_object::catching) == 0;
}

void fishing_tackle::move_to(double depth_frame, double& mark) {
  linemove = depth_frame;
  frame = linemove;
  image_speed = 0;
  mark = 1;
}

void fishing_tackle::on_key_held(engine::Key k) {
  if (k == engine::Key::down && raised == 0 && may_move() && engine::above(linemove, 0))
    move_to(linemove - 1, lowered);
  if (k == engine::Key::up && lowered == 0 && may_move() &&
      engine::below(linemove, fishing::top_depth))
    move_to(linemove + 1, raised);
}

void fishing_tackle::on_key_released(engine::Key k) {
  if (k == engine::Key::down) lowered = 0;
  if (k == engine::Key::up) raised = 0;
}

void fishing_tackle::start_reel() { image_speed = reel_animation; }

bool fishing_tackle::reel_done() {
  if (!engine::at_least(frame, reel_top_frame)) return false;
  frame = linemove;
  image_speed = 0;
  return true;
}

void fishing_tackle::bind(engine::VarVisitor& v) {
  v(NAMED(linemove))(up_name_, raised)(down_name_, lowered);
}

// The line steps before the hook (it is placed first), so it still sees a fresh take.
void fishingline_object::on_step() {
  if (read(&fishinghook_object::catching) == 1) start_reel();
  reel_done();
}

void fishinghook_object::on_step() {
  if (catching == 1) {
    catching = 2;
    start_reel();
  }
  if (reel_done()) catching = 0;
}

void fishinghook_object::on_touch(engine::Instance& other) {
  auto* item = other.as<floating_trash>();
  if (!item || exists<reeled_trash>()) return;
  catching = 1;
  world().change_kind(*item, item->is_can() ? engine::kind_id<can5_object>()
                                            : engine::kind_id<bottle5_object>());
}

void fishinghook_object::bind(engine::VarVisitor& v) {
  fishing_tackle::bind(v);
  v("catch", catching);
}

// ---------------------------------------------------------------- water

void water_strip::on_create() {
  depth = strip_depth;
  create_ = 0;
  set_sprite(picture_);
  frame = 0;
  image_speed = 0;
  hspeed = -speed_;
}

void water_strip::on_step() {
  if (create_ == 0 && engine::below(x, strip_successor_at)) {
    make_successor(x + strip_length);
    create_ = 1;
  }
  if (engine::below(x, strip_gone_at)) destroy();
}

void water_strip::bind(engine::VarVisitor& v) { v("create", create_); }

}  // namespace coinville
