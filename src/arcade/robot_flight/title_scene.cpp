// The title room: the logo, the crystal, the two dragons, the skip and the walk-in.
#include "arcade/robot_flight/depths.h"
#include "arcade/robot_flight/scenes.h"

namespace coinville {

namespace {

constexpr double logo_x = 400, logo_y = 200;
// The two starting points lie equally far from the logo's x of 400: 800 to the right and 800 to
// the left.
constexpr double first_dragon_x = 1200, first_dragon_y = 165;
constexpr double second_dragon_x = -400, second_dragon_y = 210;
constexpr double send_second_below_x = 100;
// The robot has 950 to cover at 6 a step: 158 moves bring it to 898 and the 159th to 904, past the
// limit. The banner lasts 150 steps, so it is gone shortly before the room changes.
constexpr double walk_from_x = -50, walk_y = 200, walk_speed = 6, walk_out_x = 900;
constexpr double rotor_steps = 5;

// The first dragon rises, flies level and sinks again; the second sinks, and rises again.
constexpr dragon_turns title1_turns = {170, 180, 190, 180};
// Headings are in degrees, with 0 to the right and 180 to the left. 170 is left and slightly up,
// 190 left and slightly down, 350 right and down, 10 right and up.
constexpr dragon_turns title2_turns = {350, 0, 10, 0};

// Both spawners and all eight segment kinds are listed, because a skip can come while either
// dragon is in flight, or both: the second is sent while the first one's tail is still there.
void remove_title_dragons(const engine::Instance& by) {
  destroy_dragon<vgdragontitle1_object, vgdragonheadtitle1_object, vgdragonclawtitle1_object,
                 vgdragonbodytitle1_object, vgdragontailtitle1_object, vgdragontitle2_object,
                 vgdragonheadtitle2_object, vgdragonclawtitle2_object,
                 vgdragonbodytitle2_object, vgdragontailtitle2_object>(by);
}

void start_walk_in(const engine::Instance& by) {
  by.create<vgrobottitlestart_object>(walk_from_x, walk_y);
  by.create<vggetready_object>(0, 0);
}

// Shared by both heads. Once one head has destroyed the crystal, the other finds nothing to
// swallow.
void swallow(engine::Instance& head, engine::Instance& crystal) {
  if (!crystal.is<vgcrystaltitle_object>()) return;
  head.play("collect_sound");
  crystal.destroy();
}

}  // namespace

void vgrobottitle_object::on_create() {
  clear_town_actors(*this);
  pressfire = 0;
  create<vgrobotlogo_object>(logo_x, logo_y);
}

// The skip is tested first, so that the press that starts the dragons never skips them.
void vgrobottitle_object::on_key_pressed(engine::Key k) {
  if (k != engine::Key::fire) return;
  // When the dragons finish by themselves `pressfire` stays 1, so the check for the walking robot
  // keeps a late press from making a second one. After a skip it is 2, and further presses do
  // nothing.
  if (pressfire == 1 && !exists<vgrobottitlestart_object>()) return skip();
  if (pressfire == 0) start();
}

void vgrobottitle_object::start() {
  destroy_all<vgrobotlogo_object>();
  pressfire = 1;
  play("select2_sound");
  create<vgdragontitle1_object>(first_dragon_x, first_dragon_y);
}

void vgrobottitle_object::skip() {
  pressfire = 2;
  destroy_all<vgcrystaltitle_object>();
  // With the second dragon's tail gone, its `on_past_edge` cannot start another walk-in.
  remove_title_dragons(*this);
  start_walk_in(*this);
}

void vgrobotlogo_object::on_create() {
  set_sprite("vgrobotlogo_sprite");
  image_speed = 0;
}

void vgrobotlogo_object::on_step() {
  if (read(&vgrobottitle_object::pressfire) == 1) destroy();
}

void vgcrystaltitle_object::on_create() {
  depth = creature_depth;
  set_sprite("vgcrystal_sprite");
  image_speed = 0.25;
}

// ---------------------------------------------------------------- the title dragons

title1_segment::title1_segment(std::string_view picture, double animation)
    : turning_segment(picture, animation, 7, 180, title1_turns) {}

title2_segment::title2_segment(std::string_view picture, double animation)
    : turning_segment(picture, animation, 7, 0, title2_turns) {}

void vgdragonheadtitle1_object::on_touch(engine::Instance& crystal) { swallow(*this, crystal); }

void vgdragonheadtitle2_object::on_touch(engine::Instance& crystal) { swallow(*this, crystal); }

void vgdragontailtitle1_object::on_step() {
  // x stays below 100 on the following steps too, so without the flag each of them would send
  // another dragon.
  if (dragoncreate == 0 && x < send_second_below_x) {
    create<vgdragontitle2_object>(second_dragon_x, second_dragon_y);
    dragoncreate = 1;
  }
  // The override hides the segment's own step, so it has to be called here.
  title1_segment::on_step();
}

void vgdragontailtitle2_object::on_past_edge() {
  start_walk_in(*this);
  destroy();
}

// ---------------------------------------------------------------- the walk-in

void vgrobottitlestart_object::on_create() {
  depth = robot_depth;
  set_sprite("vgrobot_sprite");
  image_speed = 0.25;
  set_motion(0, walk_speed);
  // A timer rings once; `on_timer` sets it again, which gives a footstep every 5 steps.
  timer[0] = rotor_steps;
}

void vgrobottitlestart_object::on_timer(int n) {
  if (n != 0) return;
  play("footstep1_sound");
  timer[0] = rotor_steps;
}

void vgrobottitlestart_object::on_step() {
  if (x <= walk_out_x) return;
  destroy();
  world().goto_next();
}

}  // namespace coinville
