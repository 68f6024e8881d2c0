// The hero on the building's floors: walking, jumping, entering a lift or the terminal, and
// being caught.
#include "core/still_picture.h"
#include "districts/city/security/security.h"

namespace coinville {

using engine::Key;

namespace {

// The limits are tested before the step, so he can end up to 4 px beyond them: walking right from
// 744 he still moves at 772 and stops at 776.
constexpr double step_px = 4, right_limit = 775, left_limit = 25;
// At 13 up and 0.6 down he needs about 22 steps to the top, roughly 140 px up, and as many back.
// The timer ends the jump a little before that, and land() puts him exactly on the floor.
constexpr double jump_speed = 13, jump_gravity = 0.6, floor_y = 256, netted_y = 260;
constexpr double walk_animation = 0.25;

// The pose and the facing are stored nowhere but in the sprite being shown. The tests below read
// them back from it, so a new picture of the hero must be added to these pairs and to
// facing_right().
struct pose_pictures {
  const char* right;
  const char* left;
};
constexpr pose_pictures standing{"herostandright_sprite", "herostandleft_sprite"};
constexpr pose_pictures walking{"herowalkright_sprite", "herowalkleft_sprite"};
constexpr pose_pictures jumping{"herojumpright_sprite", "herojumpleft_sprite"};
constexpr pose_pictures netted{"heronetjumpright_sprite", "heronetjumpleft_sprite"};

bool shows_pose(const engine::Instance& i, pose_pictures p) {
  return i.shows(p.right) || i.shows(p.left);
}

void show_pose(engine::Instance& i, pose_pictures p, bool right) {
  i.set_sprite(right ? p.right : p.left);
  i.frame = 0;
  i.image_speed = 0;
}

}  // namespace

void elevatorhero_object::on_create() {
  // He faces into the room: right when he starts by the left lift at 64, left by the right one at
  // 744.
  show_pose(*this, standing, x < 400);
  heroright = heroleft = caught = 0;
}

bool elevatorhero_object::facing_right() const {
  return shows(standing.right) || shows(walking.right) || shows(jumping.right) ||
         shows(netted.right);
}

bool elevatorhero_object::in_jump() const {
  // A netted hero still counts as jumping, so he can't jump again or enter a lift before he lands.
  return shows_pose(*this, jumping) || shows_pose(*this, netted);
}

void elevatorhero_object::bind(engine::VarVisitor& v) {
  v("heroright", heroright)("heroleft", heroleft)("caught", caught);
}

// ---------------------------------------------------------------- keys

void elevatorhero_object::on_key_held(Key k) {
  if (k == Key::right) steer(+1);
  if (k == Key::left) steer(-1);
}

// The key obeyed first keeps control until it is released; moving works in every pose.
void elevatorhero_object::steer(int direction) {
  const bool right = direction > 0;
  // With right held, heroright is 1 and a left key is ignored. Once right is released, a left key
  // still held takes over on its next call.
  if ((right ? heroleft : heroright) == 1) return;
  (right ? heroright : heroleft) = 1;
  if (right ? x <= right_limit : x >= left_limit) x += direction * step_px;
  if (shows_pose(*this, standing)) {
    set_sprite(right ? walking.right : walking.left);
    frame = 0;
    image_speed = walk_animation;
  } else if (shows_pose(*this, jumping)) {
    // In the air only the picture turns; the speed and the jump timer are left alone.
    set_sprite(right ? jumping.right : jumping.left);
  } else if (shows_pose(*this, netted)) {
    set_sprite(right ? netted.right : netted.left);
  }
}

void elevatorhero_object::on_no_key() {
  // The facing is read from the walking picture before show_pose replaces it.
  if (shows_pose(*this, walking)) show_pose(*this, standing, shows(walking.right));
}

void elevatorhero_object::on_key_released(Key k) {
  // Each key clears its own flag and ends only its own walk, so letting go of an ignored left key
  // does not stop a walk to the right.
  if (k == Key::right) {
    heroright = 0;
    if (shows(walking.right)) show_pose(*this, standing, true);
  }
  if (k == Key::left) {
    heroleft = 0;
    if (shows(walking.left)) show_pose(*this, standing, false);
  }
}

void elevatorhero_object::on_key_pressed(Key k) {
  if (k == Key::up || k == Key::fire) jump();
}

// ---------------------------------------------------------------- the jump

void elevatorhero_object::jump() {
  // Refusing in the air also keeps the timer from being restarted, which would lengthen the jump.
  if (caught == 1 || in_jump()) return;
  play("jump_sound");
  show_pose(*this, jumping, facing_right());
  vspeed = -jump_speed;
  gravity = jump_gravity;
  gravity_direction = 270;
  timer[0] = jump_steps;
}

void elevatorhero_object::on_timer(int n) {
  if (n == 0) land();
}

// The jump always lasts its 42 steps; a net caught on the way lands him netted.
void elevatorhero_object::land() {
  // Pose and facing are read first, as the picture that holds them is about to change.
  const bool was_netted = shows_pose(*this, netted);
  const bool right = facing_right();
  y = floor_y;
  vspeed = hspeed = gravity = 0;
  if (was_netted) {
    // 260 is the floor plus 4, the same height at which a hero netted on his feet is put.
    create<elevatorheronet_object>(x, netted_y);
    return destroy();
  }
  if (shows_pose(*this, jumping)) show_pose(*this, standing, right);
}

// ---------------------------------------------------------------- step and touches

void elevatorhero_object::on_step() {
  if (shows_pose(*this, walking) && engine::near(frame, 1)) play("footstep1_sound");
  // A beam, or a net in mid-air, only sets the flag; the rest follows here. The alarm starts at
  // once, but the swap to the caught hero waits for the landing. A netted jumper does not get that
  // far, because land() replaces him.
  if (caught != 1) return;
  if (!exists<alarm_object>()) create<alarm_object>(400, 200);
  if (in_jump()) return;
  const bool right = facing_right();
  // The controller is told the facing, 1 for right and 2 for left, before the hero who shows it is
  // gone.
  each<elevatorcontrol_object>([right](elevatorcontrol_object& c) { c.caughtposition = right ? 1 : 2; });
  create<elevatorherocaught_object>(x, y);
  destroy();
}

void elevatorhero_object::on_touch(engine::Instance& other) {
  // One step can bring several touches. After the first has destroyed him, a second must not
  // create another successor.
  if (!alive()) return;
  if (other.is<elevatorright_object>() || other.is<elevatorleft_object>() ||
      other.is<terminal_object>())
    return enter(other);
  if (auto* droid = other.as<patrol_droid>()) return caught_by_droid(*droid);
  if (auto* beam = other.as<security_beam>()) {
    if (beam->on()) caught = 1;
    return;
  }
  if (other.is<net1_object>()) caught_by_net(other);
}

// Only on his feet and free: a hero who lands on a lift goes in.
void elevatorhero_object::enter(engine::Instance& where) {
  if (caught == 1 || in_jump()) return;
  if (where.is<elevatorright_object>()) create<elevatorheroright_object>(x, y);
  if (where.is<elevatorleft_object>()) create<elevatorheroleft_object>(x, y);
  if (where.is<terminal_object>()) create<elevatorheroterminal_object>(x, y);
  destroy();
}

void elevatorhero_object::caught_by_droid(engine::Instance& droid) {
  // A droid takes him at once, even in mid-air, without the caught flag. He has no further step to
  // raise the alarm in, so it is raised here.
  if (auto* patrol = droid.as<patrol_droid>()) patrol->carry_off();
  if (!exists<alarm_object>()) create<alarm_object>(400, 200);
  destroy();
}

void elevatorhero_object::caught_by_net(engine::Instance& net) {
  if (in_jump()) {
    // The jump runs on to its timer with the netted picture. The extra 4 px cannot add up over
    // several nets, since land() sets y anew.
    caught = 1;
    show_pose(*this, netted, facing_right());
    y += 4;
    net.destroy();
    return;
  }
  // On his feet there is no landing to wait for, so he is replaced right away and the alarm is
  // raised here. The check keeps it to one alarm.
  create<elevatorheronet_object>(x, y + 4);
  if (!exists<alarm_object>()) create<alarm_object>(400, 200);
  net.destroy();
  destroy();
}

}  // namespace coinville
