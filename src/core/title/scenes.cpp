// The nine scenes of the title screen. Walkers move 2 pixels a step and stop once, at an
// exact position an even number of pixels from their start.
#include "core/title/title.h"

namespace coinville {
namespace {

constexpr double walk_speed = 2;
constexpr double walk_animation = 0.25;

constexpr const char* walk_right = "herowalkright_sprite";
constexpr const char* walk_left = "herowalkleft_sprite";
constexpr const char* stance = "herodojo_object";
constexpr const char* kicks[] = {"herodojokick_sprite", "herodojokicklow_sprite", "herodojokickhigh_sprite"};
// Moves 0 to 2 use the first picture, 3 to 5 the second and 6 to 8 the third; a count above 9
// would index past the end of kicks.
constexpr int kicks_of_a_kind = 3, kick_count = 9;
constexpr double kick_steps = 12, stance_steps = 50;

}  // namespace

// ---- shared

void title_actor::walk(const char* sprite, double speed) {
  set_sprite(sprite);
  image_speed = walk_animation;
  hspeed = speed;
  vspeed = 0;
}

void title_actor::pose(const char* sprite, double animation_speed) {
  set_sprite(sprite);
  frame = 0;
  image_speed = animation_speed;
  hspeed = vspeed = 0;
}

// heromove allows a single stop, so an actor setting off again from at_x is not caught there a
// second time. The comparison is exact: a walker whose steps jump over at_x never stops.
bool title_actor::arrives_at(double at_x, const char* walking_sprite) {
  if (heromove != 0 || !shows(walking_sprite) || x != at_x) return false;
  heromove = 1;
  return true;
}

// Each scene here leaves this way: the title text is created, the scene's props are cleared, and
// the actor goes last.
void title_actor::end_scene() {
  create<titletext_object>(400, 200);
  remove_props();
  destroy();
}

// ---- 0: cheering

void titleherowin_object::on_create() { walk(walk_right, walk_speed); }

void titleherowin_object::on_step() {
  if (arrives_at(402, walk_right)) {
    pose("herowin_sprite");
    timer[0] = 15;   // the cheer's frames change
    timer[1] = 150;  // walks on
  } else if (shows(walk_right) && x >= 550) {
    // x = 550 lies 30 px beyond the stage opening's right edge at 520, behind the curtain; scenes
    // that leave on the left use 250, 30 px beyond the edge at 280.
    end_scene();
  }
}

void titleherowin_object::on_timer(int n) {
  if (n == 0) {
    frame = frame < 0.5 ? 1 : 0;
    timer[0] = 15;
  } else if (n == 1) {
    // The frame change re-arms itself every 15 steps, so it has to be stopped here or it would go
    // on setting frames during the walk.
    timer[0] = 0;
    walk(walk_right, walk_speed);
  }
}

// ---- 1: skateboard

void titleheroskate_object::on_create() {
  pose("heroskateleft_sprite");
  // pose() zeroes both speeds, so the glide must be set after it; the balloon, climb and slide do
  // the same.
  hspeed = -4;
}

void titleheroskate_object::on_step() {
  if (x < 250) end_scene();
}

// ---- 2: at the arcade cabinet

void titleheroarcade_object::on_create() { walk(walk_right, walk_speed); }

void titleheroarcade_object::on_step() {
  if (arrives_at(392, walk_right)) {
    pose("heroarcade3_sprite");
    timer[0] = 300;
  } else if (shows(walk_right) && x >= 550) {
    end_scene();
  }
}

void titleheroarcade_object::on_timer(int n) {
  if (n == 0) walk(walk_right, walk_speed);
}

void titleheroarcade_object::remove_props() {
  destroy_all<titlearcadesmall_object>();
  destroy_all<titlearcadesmallflash_object>();
}

// ---- 3: the waiter and his order

void titleherodiner_object::on_create() { walk("dinerheroleft_sprite", -walk_speed); }

void titleherodiner_object::on_step() {
  if (arrives_at(400, "dinerheroleft_sprite")) {
    pose("dinerherodown_sprite");
    frame = 3;
    create<titledinerorder_object>(x - 20, y - 26);
  } else if (heromove != 0 && shows("dinerheroleft_sprite") && x <= 250) {
    end_scene();
  }
}

// Told by the order, 35 steps after its last item: both walk on to the left.
void titleherodiner_object::on_timer(int n) {
  if (n != 0) return;
  walk("dinerheroleft_sprite", -walk_speed);
  // Waiter and order leave at the same speed, so the order keeps its place 20 px left of him and
  // 26 px above.
  each<titledinerorder_object>([](titledinerorder_object& order) { order.hspeed = -walk_speed; });
}

void titleherodiner_object::remove_props() { destroy_all<titledinerorder_object>(); }

namespace {
constexpr const char* diner_items[] = {"dinercake_sprite", "dinercoffee_sprite", "dinericecream_sprite",
                                       "dinerjuice_sprite"};
constexpr double item_steps = 35;
constexpr int item_changes = 8;  // the ninth item, cake again, stays
}  // namespace

void titledinerorder_object::on_create() {
  set_sprite(diner_items[0]);
  image_speed = 0;
  timer[0] = item_steps;
}

void titledinerorder_object::on_timer(int n) {
  if (n != 0) return;
  changes += 1;
  // The remainder wraps the list: 3 gives juice, 4 cake again, and 8 gives 8 % 4 = 0, the closing
  // cake.
  set_sprite(diner_items[int(changes) % 4]);
  // After the last item the order's own timer stays unset and the waiter's is set instead, so they
  // leave 8 * 35 + 35 = 315 steps after the order appears.
  if (changes < item_changes)
    timer[0] = item_steps;
  else
    each<titleherodiner_object>([](titleherodiner_object& waiter) { waiter.timer[0] = item_steps; });
}

// ---- 4: the balloon

void titleheroballoon_object::on_create() {
  pose("balloon_sprite");
  frame = 3;  // with the hero aboard
  vspeed = -2;
}

void titleheroballoon_object::on_step() {
  if (y < 0) end_scene();
}

// ---- 5: the fighter

void titleherofight_object::on_create() { walk(walk_right, walk_speed); }

void titleherofight_object::on_step() {
  if (arrives_at(400, walk_right)) {
    // The fight is placed 4 px lower than the walk; on_timer takes the 4 back before walking on.
    y += 4;
    pose(stance);
    timer[0] = stance_steps;
  } else if (shows(walk_right) && x >= 550) {
    end_scene();
  }
}

// Each kick plays its picture for 12 steps and holds its first frame for 12 more.
void titleherofight_object::kick() {
  pose(kicks[int(dojomanmoves) / kicks_of_a_kind], 0.25);
  timer[0] = kick_steps;
}

// One timer drives the whole fight, and the sprite and image_speed tell the phase: stance, kick
// playing or kick held. It lasts 50 + 9 * (12 + 12) + 50 = 316 steps.
void titleherofight_object::on_timer(int n) {
  if (n != 0) return;
  if (shows(stance)) {
    // No kicks yet means the opening stance; after the ninth, dojomanmoves is 9 and the same
    // stance leads to the exit.
    if (dojomanmoves == 0) {
      kick();
    } else {
      y -= 4;
      walk(walk_right, walk_speed);
    }
  } else if (image_speed > 0) {
    frame = 0;
    image_speed = 0;
    timer[0] = kick_steps;
  } else {
    dojomanmoves += 1;
    if (dojomanmoves < kick_count) {
      kick();
    } else {
      pose(stance);
      timer[0] = stance_steps;
    }
  }
}

// ---- 6: down the vine

void titleheroclimb_object::on_create() {
  pose("heroclimbleft_sprite", 0.1);
  vspeed = 1;
}

void titleheroclimb_object::on_step() {
  if (y > 330) end_scene();
}

void titleheroclimb_object::remove_props() { destroy_all<vine_object>(); }

// ---- 7: run and slide

void titleherorun_object::on_create() { walk("herorunright_sprite", 4); }

void titleherorun_object::on_step() {
  if (x > 550) {
    end_scene();
  } else if (shows("herorunright_sprite") && x > 400) {
    pose("heroslideright_sprite");
    hspeed = 4;
  }
}

// ---- 8: on the bench

void titleherobench_object::on_create() { walk(walk_left, -walk_speed); }

void titleherobench_object::on_step() {
  if (arrives_at(398, walk_left)) {
    y -= 2;
    pose("herosit1_sprite", 0.15);  // sits down
    timer[0] = 45;
  } else if (heromove != 0 && shows(walk_left) && x <= 250) {
    end_scene();
  }
}

// Sprite and image_speed tell the phase: 45 steps sitting down, 300 still, 45 getting up with
// herosit2_sprite animated, then off. The 2 px taken from y on arrival are given back as he
// leaves.
void titleherobench_object::on_timer(int n) {
  if (n != 0) return;
  if (shows("herosit1_sprite")) {
    pose("herosit2_sprite");  // sits still
    timer[0] = 300;
  } else if (image_speed == 0) {
    image_speed = 0.15;  // gets up
    timer[0] = 45;
  } else {
    y += 2;
    walk(walk_left, -walk_speed);
  }
}

void titleherobench_object::remove_props() { destroy_all<titlebench_object>(); }

// ---- props

void titlearcadesmall_object::on_create() { set_sprite("titlearcadesmall_sprite"); }

void titlearcadesmallflash_object::on_create() {
  set_sprite("titleflash_sprite");
  image_speed = 0.5;
}

void titlebench_object::on_create() { set_sprite("titlebench_sprite"); }

void vine_object::on_create() { set_sprite("vine_sprite"); }

}  // namespace coinville
