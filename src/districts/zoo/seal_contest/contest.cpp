// The contest itself: the idle ball, the ball in play with its chain of waits, bounces,
// wind-up and kick, the jump too early, the hero's catch, the score and the result.
#include "core/still_picture.h"
#include "districts/zoo/seal_contest/seal_contest.h"
#include "engine/numbers.h"

namespace coinville {

using engine::Key;

namespace {

// Runs the contest as a relay between ball, seal, hero and score keeper. A ball falls onto the
// nose, changes kind into the ball in play, and goes through its timers to the kick; it ends
// either in the hero's hands or past the left side, and each end gives one point. The kick also
// starts the score keeper's timers, which bring the next ball until one side has five points. The
// seal has no logic of its own: the others set his picture, and the ball reads it back to know
// whether he rests.
constexpr double nose_y = 198, land_on_nose_y = 189;
constexpr double bounce_rise = 8, bounce_gravity = 0.5, bounce_steps = 31;
constexpr double idle_wait = 50, idle_extra = 200;
constexpr double ball_wait = 50, ball_extra = 100;
constexpr double windup_steps = 5;
constexpr double kick_speed = 18, kick_rise = 5, kick_gravity = 0.3;
constexpr double seal_point_x = -100;
constexpr double fall_gravity = 0.5;
constexpr double hero_x = 200, hero_y = 256;
constexpr double jump_rise = 13, jump_gravity = 0.6, jump_steps = 42;
constexpr double early_jump_y = 130;
constexpr double after_kick_steps = 30, next_ball_steps = 50;
constexpr double winning_points = 5;
constexpr double ball_x = 542, ball_top_y = 0;
constexpr double hero_bar_x = 400, hero_bar_y = 100, seal_bar_x = 400, seal_bar_y = 380;

// The ball's chain: each timer sets the next, higher-numbered one.
enum chain : int { bounce1 = 0, land1 = 1, bounce2 = 2, land2 = 3, windup = 4, kick = 5 };
enum control_timer : int { after_kick = 0, seal_waits = 1, next_ball = 2 };
constexpr int jump_timer = 0;

void bounce(engine::Instance& ball) {
  seal_shows(ball, "sealbounce_sprite", 0);
  ball.play("pump_sound");
  ball.vspeed = -bounce_rise;
  ball.gravity = bounce_gravity;
}

void lie_on_nose(engine::Instance& ball) {
  ball.gravity = 0;
  ball.hspeed = ball.vspeed = 0;
  ball.y = nose_y;
}

// Compares the height alone, not the speed, so callers that need a resting seal must check his
// picture too.
bool on_nose(const engine::Instance& ball) { return engine::near(ball.y, nose_y); }

}  // namespace

void seal_shows(const engine::Instance& by, std::string_view picture, double frame) {
  by.each<seal_object>([&](seal_object& seal) {
    show_still(seal, picture);
    seal.frame = frame;
  });
}

void seal_object::on_create() { show_still(*this, "seal_sprite"); }

// ---------------------------------------------------------------- the idle ball

void ballspin_object::on_create() {
  set_sprite("ballspin_sprite");
  frame = 0;
  image_speed = 0.25;
  if (exactly_one<hero_object>()) timer[0] = idle_wait + random().real(idle_extra);
}

void ballspin_object::on_timer(int n) {
  // Without exactly one hero the timer is not armed again and the idle play ends. The landing
  // below has no such condition, so a ball already in the air still comes down.
  if (n == 0 && exactly_one<hero_object>()) {
    bounce(*this);
    timer[1] = bounce_steps;
  } else if (n == 1) {
    seal_shows(*this, "seal_sprite", 0);
    lie_on_nose(*this);
    if (exactly_one<hero_object>()) timer[0] = idle_wait + random().real(idle_extra);
  }
}

// Once the keeper has gone the ball on the nose is the contest's first ball.
void ballspin_object::on_step() {
  // The height test lets a bounce in progress finish before the ball changes kind.
  if (!exactly_one<sealcontrol_object>() || exists<womanzoo_object>() || !on_nose(*this)) return;
  engine::World& w = world();
  each<ballspin_object>([&](ballspin_object& b) { w.change_kind(b, engine::kind_id<ball_object>()); });
}

// ---------------------------------------------------------------- the ball in play

// A ball that was the idle one drops whatever its idle play left on its timers, so that
// each ball runs its own pattern alone.
void ball_object::on_create() {
  image_speed = 0.25;
  surpriseball = 0;
  timer.switch_off_all();
  ballpattern = random().integer(1, 3);
  // Pattern 1 gives two bounces before the kick, pattern 2 enters the chain at the second bounce
  // and gives one, and pattern 3 goes straight to the wind-up.
  const int first = ballpattern == 1 ? bounce1 : ballpattern == 2 ? bounce2 : windup;
  timer[first] = ball_wait + random().real(ball_extra);
}

void ball_object::on_timer(int n) {
  switch (n) {
    case bounce1:
    case bounce2:
      bounce(*this);
      // Adding one relies on the order of the enum: a bounce leads to its landing, and the second
      // landing leads to the wind-up.
      timer[n + 1] = bounce_steps;
      break;
    case land1:
    case land2:
      seal_shows(*this, "seal_sprite", 0);
      lie_on_nose(*this);
      timer[n + 1] = ball_wait + random().real(ball_extra);
      break;
    case windup:
      seal_shows(*this, "seal_sprite", 1);
      timer[kick] = windup_steps;
      break;
    case kick:
      seal_shows(*this, "seal_sprite", 2);
      play("bounce_sound");
      hspeed = -kick_speed;
      vspeed = -kick_rise;
      gravity = kick_gravity;
      // The score keeper's waits of 30, 5 and 50 steps make 85 from here. A missed ball needs
      // about 36 to fly from 542 past -100 at 18 a step, so its point is counted before the next
      // ball is decided on.
      each<sealcontrol_object>([](sealcontrol_object& c) { c.timer[after_kick] = after_kick_steps; });
      break;
    default:
      break;
  }
}

void ball_object::on_step() {
  // A caught ball is destroyed on touch and does not get here, so no ball scores for both sides.
  // The return keeps the rest of the step from running on a destroyed ball.
  if (engine::below(x, seal_point_x)) {
    each<sealcontrol_object>([](sealcontrol_object& c) { c.sealpoints += 1; });
    play("sadface_sound");
    return destroy();
  }
  // A hero high in his jump and still rising while the seal rests makes him kick at once.
  const sealhero_object* hero = first<sealhero_object>();
  const seal_object* seal = first<seal_object>();
  if (surpriseball != 0 || !on_nose(*this) || !hero || !seal) return;
  // A jump rises roughly 140 pixels, from 256 to near 115, so the limit of 130 is passed only
  // close to the top.
  const bool rising = hero->vspeed < 0 && hero->hspeed == 0;
  const bool resting = seal->shows("seal_sprite") && engine::near(seal->frame, 0);
  if (hero->shows("herojumpright_sprite") && engine::below(hero->y, early_jump_y) && rising &&
      resting) {
    surpriseball = 1;
    // The pending bounce or landing is dropped so that it cannot run into the early kick. The kick
    // follows about 6 steps later and the flight to x 200 takes about 19, so the ball arrives as
    // the 42-step jump runs out.
    for (int t : {bounce1, land1, bounce2, land2}) timer[t] = 0;
    timer[windup] = 1;
  }
}

void ball_object::bind(engine::VarVisitor& v) {
  v("ballpattern", ballpattern)("surpriseball", surpriseball);
}

// ---------------------------------------------------------------- falling balls

ballintro_object::ballintro_object() : falling_ball(engine::kind_id<ball_object>()) {}
ballspinend_object::ballspinend_object() : falling_ball(engine::kind_id<ballspin_object>()) {}

void falling_ball::on_create() {
  set_sprite("ballspin_sprite");
  frame = 0;
  image_speed = 0.25;
  gravity = fall_gravity;
}

void falling_ball::on_step() {
  // The limit lies 9 pixels above the resting height because the ball falls nearly 14 pixels a
  // step by then; lie_on_nose corrects the difference.
  if (!engine::at_least(y, land_on_nose_y)) return;
  seal_shows(*this, "seal_sprite", 0);
  lie_on_nose(*this);
  // The motion must be cleared before this, as neither following kind resets speed or gravity when
  // created.
  world().change_kind(*this, becomes_);
}

// ---------------------------------------------------------------- the hero

void sealherointro_object::on_create() { walk(heading::left); }

void sealherointro_object::on_step() {
  hero_standin::on_step();
  // Asking whether he still walks limits this to his arrival, so the intro is not created again
  // while he stands.
  if (!walking_sideways() || !reached_x(hero_x)) return;
  x = hero_x;
  stand("herostandright_sprite");
  create<sealintro_object>(0, 0);
}

void sealhero_object::on_create() {
  mask = world().def().sprites.resolve("sealheromask_sprite");
  show_still(*this, "herostandright_sprite");
}

void sealhero_object::on_step() {
  // The ball's frame is noted while there is exactly one ball, and the last value stays for the
  // catch.
  if (const ball_object* ball = exactly_one<ball_object>() ? first<ball_object>() : nullptr)
    ballcolour = ball->frame;
}

// The standing picture serves as the permission to jump: in the air, with or without a ball,
// another press does nothing. A decided contest also blocks jumping.
void sealhero_object::on_key_pressed(Key k) {
  if ((k != Key::up && k != Key::fire) || read(&control_object::gameseal) != 0 ||
      !shows("herostandright_sprite"))
    return;
  play("jump_sound");
  show_still(*this, "herojumpright_sprite");
  vspeed = -jump_rise;
  gravity = jump_gravity;
  timer[jump_timer] = jump_steps;
}

void sealhero_object::on_timer(int n) {
  if (n != jump_timer) return;
  // This ends the jump after a catch as well, since the touch leaves the timer and the speeds
  // alone. Setting the height removes what the stepwise fall leaves over.
  y = hero_y;
  show_still(*this, "herostandright_sprite");
  gravity = 0;
  vspeed = hspeed = 0;
}

void sealhero_object::on_touch(engine::Instance& other) {
  if (!other.is<ball_object>()) return;
  each<sealcontrol_object>([](sealcontrol_object& c) { c.heropoints += 1; });
  show_still(*this, "herojumpball_sprite");
  // The ball's frame grows by quarters, so 2.75 must become 2; the small addition keeps a value a
  // hair under 3 from dropping to 2.
  frame = double(int(ballcolour + 1e-6));
  play("collect_sound");
  other.destroy();
}

void sealhero_object::bind(engine::VarVisitor& v) { v("ballcolour", ballcolour); }

// ---------------------------------------------------------------- score and end

void sealcontrol_object::on_create() {
  heropoints = sealpoints = 0;
  create<sealbar1_object>(hero_bar_x, hero_bar_y);
  create<sealbar2_object>(seal_bar_x, seal_bar_y);
}

void sealcontrol_object::on_step() {
  // The bars have frames 0 to 5, one for each number of lit balls, hence the upper limit.
  each<sealbar1_object>([this](sealbar1_object& b) { b.frame = std::min(heropoints, winning_points); });
  each<sealbar2_object>([this](sealbar2_object& b) { b.frame = std::min(sealpoints, winning_points); });
  // The score stays at five from now on, so this holds in every later step; the existing end
  // object is what prevents a second one.
  if (engine::near(heropoints, winning_points) && !exists<sealend_object>()) {
    write(&control_object::gameseal, 1);
    create<sealend_object>(0, 0);
  }
  if (engine::near(sealpoints, winning_points) && !exists<sealend_object>()) {
    write(&control_object::gameseal, 2);
    create<sealend_object>(0, 0);
  }
}

void sealcontrol_object::on_timer(int n) {
  if (n == after_kick) {
    seal_shows(*this, "seal_sprite", 1);
    timer[seal_waits] = windup_steps;
  } else if (n == seal_waits) {
    seal_shows(*this, "sealbounce_sprite", 0);
    timer[next_ball] = next_ball_steps;
  } else if (n == next_ball && heropoints < winning_points && sealpoints < winning_points) {
    create<ballintro_object>(ball_x, ball_top_y);
  }
}

void sealcontrol_object::bind(engine::VarVisitor& v) {
  v("heropoints", heropoints)("sealpoints", sealpoints);
}

void sealbar1_object::on_create() { show_still(*this, "sealbar1_sprite"); }
void sealbar2_object::on_create() { show_still(*this, "sealbar2_sprite"); }

// The score keeper must go together with this object: left alone with five points, it would create
// another end.
void sealend_object::finish() {
  create<womanzooend_object>(-100, 256);
  destroy_all<sealcontrol_object>();
  destroy_all<sealbar1_object>();
  destroy_all<sealbar2_object>();
  destroy();
}

}  // namespace coinville
