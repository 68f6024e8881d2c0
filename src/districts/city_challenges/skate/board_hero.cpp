// The hero on the mailman's board: free riding within the road, the leaning and throwing
// poses, and the letters of the mail delivery.
#include "core/game_state.h"
#include "districts/city_challenges/skate/skate.h"
#include "engine/numbers.h"

namespace coinville {

using engine::Key;

namespace {

constexpr double ride_speed = 4;
constexpr double letter_dx = 18, letter_dy = -2, letter_speed = 8, letter_angle = 45;

// A throw's timers: the arm forward, the pose back, the letter out, the next throw allowed.
enum throw_timer { arm_forward = 0, pose_back = 1, letter_out = 2, cooldown = 3 };
constexpr double arm_steps = 4, pose_steps = 8, letter_steps = 4, cooldown_steps = 30;

}  // namespace

void skate_figure::on_step() { depth = 150 - y; }

// ---------------------------------------------------------------- riding

void heroskate_object::on_create() {
  heroright = heroleft = heroup = herodown = herofire = herowait = 0;
  image_speed = 0;
  show(lean::none, false);
  frame = 0;
}

void heroskate_object::on_key_held(Key k) {
  switch (k) {
    case Key::right:
      if (heroleft == 1) return;
      heroright = 1;  // taken even at the bound, so that Left stays blocked
      if (!engine::above(x, right_bound)) x += ride_speed;
      return;
    case Key::left:
      if (heroright == 1) return;
      heroleft = 1;
      if (!engine::below(x, left_bound)) x -= ride_speed;
      return;
    case Key::down:
      return ride_vertically(lean::down);
    case Key::up:
      return ride_vertically(lean::up);
    default:
      return;
  }
}

// Up and Down take their hold only by a real move, and keep it until released.
void heroskate_object::ride_vertically(lean way) {
  const bool down = way == lean::down;
  const bool at_bound = down ? !engine::below(y, low_bound) : !engine::above(y, high_bound);
  if (at_bound) {
    // Pressed against the bound he rolls on; only a plain throw keeps its pose.
    if (!(throwing() && leaning() == lean::none)) show(lean::none, false);
    return;
  }
  if ((down ? heroup : herodown) == 1) return;
  (down ? herodown : heroup) = 1;
  y += down ? ride_speed : -ride_speed;
  show(way, herofire == 1);
}

void heroskate_object::on_key_released(Key k) {
  if (k == Key::right) heroright = 0;
  if (k == Key::left) heroleft = 0;
  if (k == Key::up) heroup = 0;
  if (k == Key::down) herodown = 0;
}

void heroskate_object::on_no_key() {
  if (!throwing()) show(lean::none, false);
}

void heroskate_object::on_step() {
  skate_figure::on_step();
  if ((heroup == 1) == (herodown == 1) && herofire == 0) show(lean::none, false);
}

// ---------------------------------------------------------------- throwing

void heroskate_object::on_key_pressed(Key k) {
  if (k != Key::fire) return;
  if (read(&control_object::gameskate) != 0 || herofire != 0 || herowait != 0) return;
  herofire = herowait = 1;
  show(leaning(), true);
  frame = 0;
  timer[arm_forward] = arm_steps;
  timer[pose_back] = pose_steps;
  timer[letter_out] = letter_steps;
  timer[cooldown] = cooldown_steps;
}

void heroskate_object::on_timer(int n) {
  switch (n) {
    case arm_forward:
      if (throwing()) frame = 1;
      break;
    case pose_back:
      if (throwing()) show(leaning(), false);
      herofire = 0;
      break;
    case letter_out:
      create<letter_object>(x + letter_dx, y + letter_dy);
      break;
    case cooldown:
      herowait = 0;
      break;
    default:
      break;
  }
}

// ---------------------------------------------------------------- poses

void heroskate_object::show(lean way, bool throw_pose) {
  static constexpr const char* poses[2][3] = {
      {"heroskateright_sprite", "heroskateup_sprite", "heroskatedown_sprite"},
      {"heroskatethrow_sprite", "heroskateupthrow_sprite", "heroskatedownthrow_sprite"}};
  const double kept = frame;
  set_sprite(poses[throw_pose ? 1 : 0][int(way)]);
  frame = throw_pose ? kept : 0;
}

heroskate_object::lean heroskate_object::leaning() const {
  if (shows("heroskateup_sprite") || shows("heroskateupthrow_sprite")) return lean::up;
  if (shows("heroskatedown_sprite") || shows("heroskatedownthrow_sprite")) return lean::down;
  return lean::none;
}

bool heroskate_object::throwing() const {
  return shows("heroskatethrow_sprite") || shows("heroskateupthrow_sprite") ||
         shows("heroskatedownthrow_sprite");
}

void heroskate_object::bind(engine::VarVisitor& v) {
  v("heroright", heroright)("heroleft", heroleft)("heroup", heroup)("herodown", herodown)
   ("herofire", herofire)("herowait", herowait);
}

// ---------------------------------------------------------------- letters

void letter_object::on_create() {
  set_sprite("letter_sprite");
  image_speed = 0.2;
  play("letter_sound");
  set_motion(letter_angle, letter_speed);
}

void letter_object::on_step() {
  depth = 150 - y;
  if (engine::below(y, 0)) destroy();
}

}  // namespace coinville
