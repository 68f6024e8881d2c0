// The hero with the basket: sidesteps under the tree while the catch runs, and hands back
// to the town hero and AMY when it is over.
#include "core/game_state.h"
#include "districts/home/apple_catching/apple_catching.h"
#include "engine/numbers.h"

namespace coinville {

using engine::Key;

namespace {

constexpr double step_px = 6, walk_animation = 0.25;
// Tested before the step, so the carrier may end up to 6 px beyond either bound.
constexpr double left_bound = 100, right_bound = 700;
constexpr double hand_back_dx = 40, town_y = 256;
constexpr double basket_depth = -1;  // in front of the carrier's hands

}  // namespace

void basketwalk_object::on_create() {
  set_sprite("basketwalk_sprite");
  frame = 0;
  image_speed = 0;
}

bool basketwalk_object::playing() const {
  return read(&catchcontrol_object::getready) == 1 && read(&catchcontrol_object::endgame) == 0;
}

// While one direction is held the other is ignored, until the first is released. A hold at
// a bound is still accepted, so it keeps the other direction out.
void basketwalk_object::on_key_held(Key k) {
  if (k == Key::right) {
    if (heroleft == 1 || !playing()) return;
    if (engine::at_most(x, right_bound)) sidestep(step_px);
    heroright = 1;
  }
  if (k == Key::left) {
    if (heroright == 1 || !playing()) return;
    if (engine::at_least(x, left_bound)) sidestep(-step_px);
    heroleft = 1;
  }
}

void basketwalk_object::on_key_released(Key k) {
  if (k == Key::right) heroright = 0;
  if (k == Key::left) heroleft = 0;
}

void basketwalk_object::on_no_key() {
  frame = 0;
  image_speed = 0;
}

void basketwalk_object::sidestep(double dx) {
  x += dx;
  each<basket_object>([dx](basket_object& basket) { basket.x += dx; });
  image_speed = walk_animation;
}

void basketwalk_object::on_step() {
  if (change == 1) return hand_back();
  if (read(&catchcontrol_object::endgame) == 1) {
    frame = 0;
    image_speed = 0;
  }
  if (engine::near(frame, 1)) play("footstep1_sound");
}

// The hero 40 px to the left, frozen for AMY's result talk; AMY 40 px to the right, standing.
void basketwalk_object::hand_back() {
  create<hero_object>(x - hand_back_dx, town_y)->freeze = 1;
  create<womancatch_object>(x + hand_back_dx, town_y);
  destroy_all<basket_object>();
  destroy();
}

void basketwalk_object::bind(engine::VarVisitor& v) {
  v("change", change)("heroright", heroright)("heroleft", heroleft);
}

basket_object::basket_object() { depth = basket_depth; }

void basket_object::on_create() {
  set_sprite("basket_sprite");
  image_speed = 0;
}

}  // namespace coinville
