// What the balloon flies past: the trees and the far mountains of the landscape, the near
// mountains, the birds with their beaks, the volcanoes with their rocks, and the goal flag.
// Layers further off move slower: far mountains and volcanoes 0.5 px a step, trees 1, near
// mountains and the flag 2, vultures 3 and hawks 4.
#include "core/game_state.h"
#include "core/still_picture.h"
#include "districts/park/balloon/flight.h"
#include "engine/numbers.h"

namespace coinville {

namespace {

// Back to front.
enum landscape_depth : int {
  far_depth = 800,
  volcano_depth = 790,
  // One less than the cone's depth, so the crater's top is drawn over the cone; the flag stands
  // one in front of its mountain in the same way.
  volcano_top_depth = 789,
  tree_depth = 700,
  mountain_depth = 600,
  flag_depth = 599,
  bird_depth = 300,
  rock_depth = 200,
};

constexpr double bird_animation = 0.25;
// Trees move 1 px a step, so one every 30 steps makes a row with 30 px from trunk to trunk.
// Changing the trees' speed changes this spacing too.
constexpr double tree_x = 820, tree_y = 342, tree_steps = 30;
constexpr double far_x = 1000, far_y = 308, first_far_x = 500;
enum maker_timer : int { tree_timer = 0, second_far_timer = 1, third_far_timer = 2, last_far_timer = 3 };
// Each wait begins when the far mountain before it is made, so the three come 1800, 3800 and 4800
// steps after the maker.
constexpr double second_far_steps = 1800, third_far_steps = 2000, last_far_steps = 1000;

constexpr const char* far_pictures[] = {"mountainsfar1_sprite", "mountainsfar3_sprite",
                                        "mountainsfar2_sprite", "mountainsfar4_sprite"};

// From 470 to 330 at 0.5 px a step the rumble lasts 280 steps. All throwing places, 460 down to
// 340, must stay between the two, or rocks would fly from a calm volcano.
constexpr double rumble_from_x = 470, calm_from_x = 330, rumble_animation = 0.5;
constexpr double throw_y = 230;
constexpr double throw_rise = 8, throw_animation = 0.5;
constexpr double rock_from_y = -100, rock_speed = 6, rock_animation = 0.5, rock_gone_y = 500;
constexpr double rock_middle_x = 400;
// Both lean 30 degrees from straight down, so a slanted rock falls about 5.2 of its 6 px a step
// and moves 3 sideways.
constexpr double right_slant = 300, left_slant = 240;  // directions, degrees

// The x at which a volcano throws a rock up, and which rock, by how many volcanoes have left
// the screen before it.
struct eruption {
  double x;
  // The function itself is kept, not its result, so the kind's id is asked for at the throw and
  // not while these tables are being built.
  engine::KindId (*rock)();
};
// The places run from right to left, as the volcano passes them. They lie 30 px apart, which at
// 0.5 px a step leaves 60 steps between throws.
const std::vector<eruption> first_eruption = {
    {430, &engine::kind_id<volcanorocksmallright_object>},
    {400, &engine::kind_id<volcanorocksmall_object>},
    {370, &engine::kind_id<volcanorocksmallleft_object>},
};
const std::vector<eruption> second_eruption = {
    {460, &engine::kind_id<volcanorocksmallleft_object>},
    {430, &engine::kind_id<volcanorocksmallright_object>},
    {400, &engine::kind_id<volcanorocksmall_object>},
    {370, &engine::kind_id<volcanorocksmallright_object>},
    {340, &engine::kind_id<volcanorocksmallleft_object>},
};

// The flag is gone from the screen once it has moved this far past the left edge.
constexpr double flag_gone_x = -40;

}  // namespace

// ---------------------------------------------------------------- drifting things

flight_drifter::flight_drifter(const flight_drift& d) : drift_(d) {
  depth = d.depth;
  visible = d.seen;
}

// An empty picture or sound is skipped, so a derived class can choose its own picture afterwards.
// The sound plays once, at creation, when a bird is still outside the screen.
void flight_drifter::on_create() {
  if (!drift_.picture.empty()) {
    set_sprite(drift_.picture);
    frame = 0;
  }
  image_speed = drift_.image_speed;
  hspeed = drift_.speed;
  if (!drift_.sound.empty()) play(drift_.sound);
}

// The sign of the speed decides which edge counts. The limit itself is still inside: a hawk at
// -100 stays, at -104 it goes. on_gone runs before destroy, while the object still stands. A class
// with its own on_step has to call this one, or it never leaves.
void flight_drifter::on_step() {
  const bool gone = drift_.speed < 0 ? x < drift_.gone_past : x > drift_.gone_past;
  if (!gone) return;
  on_gone();
  destroy();
}

treeballoon_object::treeballoon_object()
    : flight_drifter({.picture = "treeballoon_sprite", .speed = -1, .gone_past = -50, .depth = tree_depth}) {}

mountainsfar_object::mountainsfar_object()
    : flight_drifter({.speed = -0.5, .gone_past = -200, .depth = far_depth}) {}

// Each far mountain looks different from the one before.
void mountainsfar_object::on_create() {
  // The base sets speed and animation but no picture, as none is given; the count then picks it.
  // Counts 0 to 3 give pictures 1, 3, 2 and 4, and a fifth mountain would start again at 1.
  flight_drifter::on_create();
  const int made = int(read(&objectmaker_object::mountaincount));
  show_still(*this, far_pictures[made % 4]);
  write(&objectmaker_object::mountaincount, made + 1);
}

mountain_object::mountain_object()
    : flight_drifter({.picture = "mountain_sprite", .speed = -2, .gone_past = -200, .depth = mountain_depth}) {}

hawk_object::hawk_object()
    : flight_drifter({.picture = "hawk_sprite", .image_speed = bird_animation, .speed = -4,
                      .gone_past = -100, .sound = "balloonbird_sound", .depth = bird_depth}) {}
// The beak is not drawn, since the bird's picture has its own. It starts at the bird's place and
// must share its speed and limit, or it would drift away from the beak that the player sees.
hawkbeak_object::hawkbeak_object()
    : flight_drifter({.picture = "hawkbeak_sprite", .speed = -4, .gone_past = -100, .depth = bird_depth,
                      .seen = false}) {}
vultureleft_object::vultureleft_object()
    : flight_drifter({.picture = "vultureleft_sprite", .image_speed = bird_animation, .speed = -3,
                      .gone_past = -100, .sound = "balloonbird_sound", .depth = bird_depth}) {}
vulturebeakleft_object::vulturebeakleft_object()
    : flight_drifter({.picture = "vulturebeakleft_sprite", .speed = -3, .gone_past = -100,
                      .depth = bird_depth, .seen = false}) {}
vultureright_object::vultureright_object()
    : flight_drifter({.picture = "vultureright_sprite", .image_speed = bird_animation, .speed = 3,
                      .gone_past = 900, .sound = "balloonbird_sound", .depth = bird_depth}) {}
vulturebeakright_object::vulturebeakright_object()
    : flight_drifter({.picture = "vulturebeakright_sprite", .speed = 3, .gone_past = 900,
                      .depth = bird_depth, .seen = false}) {}

// ---------------------------------------------------------------- the landscape's maker

void objectmaker_object::on_create() {
  // Set before the first far mountain is made, because that one reads the count and raises it.
  mountaincount = 0;
  create<treeballoon_object>(tree_x, tree_y);
  create<mountainsfar_object>(first_far_x, far_y);
  timer[tree_timer] = tree_steps;
  timer[second_far_timer] = second_far_steps;
}

// The tree timer sets itself again and so runs on, while the far mountains form a chain: each
// timer starts the next, and the last starts none.
void objectmaker_object::on_timer(int n) {
  switch (n) {
    case tree_timer:
      create<treeballoon_object>(tree_x, tree_y);
      timer[tree_timer] = tree_steps;
      break;
    case second_far_timer:
      create<mountainsfar_object>(far_x, far_y);
      timer[third_far_timer] = third_far_steps;
      break;
    case third_far_timer:
      create<mountainsfar_object>(far_x, far_y);
      timer[last_far_timer] = last_far_steps;
      break;
    case last_far_timer:
      create<mountainsfar_object>(far_x, far_y);
      break;
    default:
      break;
  }
}

void objectmaker_object::bind(engine::VarVisitor& v) { v("mountaincount", mountaincount); }

// ---------------------------------------------------------------- volcanoes

volcano_object::volcano_object()
    : flight_drifter({.picture = "volcano_sprite", .speed = -0.5, .gone_past = -200, .depth = volcano_depth}) {}

volcanotop_object::volcanotop_object()
    : flight_drifter({.picture = "volcanotop_sprite", .speed = -0.5, .gone_past = -200,
                      .depth = volcano_top_depth}) {}

namespace {

// The volcano and every volcano top shake together: from frame 1 while it rumbles, still at
// frame 0 before and after.
void shake_volcano(volcano_object& volcano, bool rumbling) {
  auto shake = [rumbling](engine::Instance& picture) {
    picture.frame = rumbling ? 1 : 0;
    picture.image_speed = rumbling ? rumble_animation : 0;
  };
  shake(volcano);
  volcano.each<volcanotop_object>(shake);
}

}  // namespace

// rumble goes from 0 to 1 to 2 and never back, so the shaking and the sound start once for each
// volcano. The base step comes last because it may destroy the volcano.
void volcano_object::on_step() {
  if (rumble == 0 && engine::at_most(x, rumble_from_x)) {
    rumble = 1;
    shake_volcano(*this, true);
    play("volcano_sound");
  }
  if (rumble == 1 && engine::at_most(x, calm_from_x)) {
    rumble = 2;
    shake_volcano(*this, false);
  }
  erupt();
  flight_drifter::on_step();
}

// Moving 0.5 px a step, the volcano stands at each throwing place in exactly one step.
void volcano_object::erupt() {
  // The count rises only when a volcano has left, about 2400 steps after it came. The schedule's
  // first comes at 700 and is gone by about 3100; the second comes at 2800 and needs 1080 steps to
  // reach 460, so it finds the count at 1 and throws five rocks.
  const bool first = read(&ballooncontrol_object::volcano) == 0;
  for (const eruption& e : first ? first_eruption : second_eruption)
    if (engine::near(x, e.x)) world().create(e.rock(), x, throw_y);
}

void volcano_object::on_gone() {
  each<ballooncontrol_object>([](ballooncontrol_object& c) { c.volcano += 1; });
}

void volcano_object::bind(engine::VarVisitor& v) { v("rumble", rumble); }

// ---------------------------------------------------------------- rocks

void volcano_throw::on_create() {
  set_sprite(picture_);
  image_speed = throw_animation;
  hspeed = hspeed_;
  vspeed = -throw_rise;
  depth = rock_depth;
  play("dragonfire_sound");
  timer[fall_timer] = up_steps;
}

// The falling rock starts at the x set for this kind of throw, not where the thrown one has got
// to, and that x alone decides its slant.
void volcano_throw::on_timer(int n) {
  if (n != fall_timer) return;
  create<volcanorock_object>(falls_at_x_, rock_from_y);
  destroy();
}

volcanorock_object::volcanorock_object() { depth = rock_depth; }

void volcanorock_object::on_create() {
  play("fall_sound");
  image_speed = rock_animation;
  // The middle is tested first; otherwise a rock at 400 would fall into the last branch and slant
  // left. From -100 to 500 at 6 px a step, the straight fall takes 100 steps.
  if (engine::near(x, rock_middle_x)) {
    set_sprite("volcanorockright_sprite");
    vspeed = rock_speed;
  } else if (x > rock_middle_x) {
    set_sprite("volcanorockright_sprite");
    set_motion(right_slant, rock_speed);
  } else {
    set_sprite("volcanorockleft_sprite");
    set_motion(left_slant, rock_speed);
  }
}

void volcanorock_object::on_step() {
  if (y > rock_gone_y) destroy();
}

// ---------------------------------------------------------------- the goal

mountainflag_object::mountainflag_object()
    : flight_drifter({.picture = "mountainflag_sprite", .image_speed = bird_animation, .speed = -2,
                      .gone_past = flag_gone_x, .depth = flag_depth}) {}

// Whichever part touched the flag, the balloonhero gives the place for the end balloon, so without
// one nothing is won. Its position has to be read before the parts are destroyed below.
void mountainflag_object::on_touch(engine::Instance& /*balloon*/) {
  const balloonhero_object* balloon = first<balloonhero_object>();
  if (!balloon) return;
  // park06 reads both: balloonplay other than 0 closes the woman's offer, and gameballoon at 1
  // brings the landing and her thanks.
  write(&control_object::balloonplay, 1);
  write(&control_object::gameballoon, 1);
  create<balloonheroend_object>(balloon->x, balloon->y);
  create<balloonend_object>(0, 0);
  play("collect_sound");
  destroy_all<balloon_part>();
  // Destroyed directly, without on_gone, so a flag that was grabbed does not also send the balloon
  // down.
  destroy();
}

// The flag let pass: the route is over without it, and the balloon goes down.
void mountainflag_object::on_gone() { balloon_goes_down(*this); }

}  // namespace coinville
