// The life around the strength tester: the visitor who strikes on and on, the ice-cream
// stand with its chef, his hat and two customers, the trash can and the tent's flag.
#include "core/still_picture.h"
#include "districts/carnival/strength_tester/strength_tester.h"
#include "engine/numbers.h"

namespace coinville {

namespace {
constexpr double visitor_speed = 2, walk_animation = 0.25;
// He is created at x 900 and walks 2 pixels a step, so he comes within reach after 220 steps and
// is then set 14 pixels further left. The y of 238 is 18 above his walking height of 256; the
// striking picture draws him 18 pixels lower, so his feet stay on the same ground.
constexpr double striker_reach_x = 460, striker_x = 446, striker_y = 238;
// 100 steps of waiting, 24 of swinging and 100 of rest.
constexpr double wait_steps = 100, swing_steps = 24, rest_steps = 100;
constexpr double startle_animation = 0.25, startle_steps = 12;
constexpr double hat_hop[3] = {4, 8, 12};  // frames 2, 1 and 0 again
constexpr double cone_dx = 24, cone_dy = -12;
constexpr double order_steps = 50, serve_steps = 8, hold_steps = 50, enjoy_steps = 200;
constexpr double flag_animation = 0.25;
}  // namespace

// ---------------------------------------------------------------- the visitor

void highstrikerplayer_object::on_create() {
  // The pad and the bell may still carry the flags of an earlier blow, and with them set they
  // ignore every touch, so they are cleared before he arrives.
  highstrikerplayerstart = 0;
  write(&highstrikertarget_object::targethit, 0);
  write(&highstrikerbell_object::bellhit, 0);
  set_sprite("highstrikerplayerwalk_sprite");
  image_speed = walk_animation;
  hspeed = -visitor_speed;
}

// The change of sprite is also the guard: contact lasts many steps, but only the first finds the
// empty-handed walk, so the hammer is handed over once.
void highstrikerplayer_object::on_touch(engine::Instance& attendant) {
  if (!shows("highstrikerplayerwalk_sprite")) return;
  set_sprite("highstrikerplayerhammerwalk_sprite");
  if (auto* man = attendant.as<highstrikerman_object>()) man->give_hammer(1);
}

void highstrikerplayer_object::on_step() {
  if ((shows("highstrikerplayerwalk_sprite") || shows("highstrikerplayerhammerwalk_sprite")) &&
      engine::near(frame, 1))
    play("footstep1_sound");
  // He ends at x 446, which is still within reach, so without the flag this block would run in
  // each step and keep setting the swing timer back to 100, and he would never strike.
  if (highstrikerplayerstart != 0 || !engine::at_most(x, striker_reach_x)) return;
  highstrikerplayerstart = 1;
  hspeed = 0;
  x = striker_x;
  y = striker_y;
  set_sprite("highstrikerplayerhammer_sprite");
  frame = 0;
  image_speed = 0;
  each<highstrikerman_object>([](highstrikerman_object& man) { man.walk_aside(); });
  timer[swing_timer] = wait_steps;
}

// The three timers set one another in a ring: 100 steps raised, 24 swinging, 100 with the hammer
// down, so he strikes once every 224 steps for as long as he exists.
void highstrikerplayer_object::on_timer(int n) {
  switch (n) {
    case swing_timer:
      // A 1 gives the puck its strong speed, 2 or 3 the weak one. The pad reads this at the blow
      // and again when the puck turns, so it must not change before the puck is back.
      highstrikerplayerhit = random().integer(1, 3);
      frame = 1;
      image_speed = walk_animation;
      // From frame 1, 24 steps at 0.25 reach frame 7, which is drawn like frame 6, so stopping on
      // 6 shows no jump.
      timer[down_timer] = swing_steps;
      break;
    case down_timer:
      frame = 6;
      image_speed = 0;
      timer[raise_timer] = rest_steps;
      // The pad normally counts the blow from contact with the hammer. If that has not happened by
      // the end of the swing, it is struck here; the test of targethit prevents a second blow.
      each<highstrikertarget_object>([](highstrikertarget_object& pad) {
        if (pad.targethit == 0) pad.strike(false);
      });
      break;
    case raise_timer:
      frame = 0;
      // Only with both flags cleared can the next swing strike the pad and ring the bell.
      write(&highstrikertarget_object::targethit, 0);
      write(&highstrikerbell_object::bellhit, 0);
      timer[swing_timer] = wait_steps;
      break;
  }
}

void highstrikerplayer_object::bind(engine::VarVisitor& v) {
  v("highstrikerplayerstart", highstrikerplayerstart)("highstrikerplayerhit", highstrikerplayerhit);
}

// ---------------------------------------------------------------- a blow startles them

void startle_bystanders(const engine::Instance& pad) {
  // The pad calls this for the hero's blows and the visitor's alike. An ice-cream cone that is out
  // at the time shakes too, being a startled_prop.
  pad.each<highstrikerman_object>([](highstrikerman_object& man) { man.wave(); });
  pad.each<startled_prop>([](startled_prop& p) { p.start(); });
  pad.each<chefhat_object>([](chefhat_object& hat) { hat.hop(); });
}

void startled_prop::on_create() {
  set_sprite(picture_);
  frame = 0;
  image_speed = 0;
}

// Twelve steps at 0.25 run through three frames, 1 to 3, before the timer restores frame 0.
// Another blow meanwhile starts the count afresh.
void startled_prop::start() {
  frame = 1;
  image_speed = startle_animation;
  timer[0] = startle_steps;
}

void startled_prop::on_timer(int n) {
  if (n != 0) return;
  frame = 0;
  image_speed = 0;
}

void tentbigflag_object::on_create() {
  set_sprite("tentbigflag_sprite");
  image_speed = flag_animation;
}

// ---------------------------------------------------------------- the ice-cream stand

namespace {
constexpr double cart_depth = -2, cone_depth = -3;
}  // namespace

icecreamcart_object::icecreamcart_object() { depth = cart_depth; }

void icecreamcart_object::on_create() { show_still(*this, "icecreamcart_sprite"); }

icecream_object::icecream_object() : startled_prop("icecream_sprite") { depth = cone_depth; }

namespace {
// Customer 1 is the man and 2 the woman; another number poses nobody. Frame 0 is waiting, 1
// ordering and 2 holding the cone.
void pose_customer(const engine::Instance& by, double which, double frame) {
  if (which == 1) by.each<mancarnival_object>([&](mancarnival_object& m) { m.frame = frame; });
  if (which == 2) by.each<womancarnival_object>([&](womancarnival_object& w) { w.frame = frame; });
}
}  // namespace

void mancarnival_object::on_create() {
  set_sprite("mancarnival_sprite");
  frame = 0;
  image_speed = 0;
}

void womancarnival_object::on_create() {
  set_sprite("womancarnival_sprite");
  frame = 0;
  image_speed = 0;
}

void chef_object::on_create() {
  turn("chef_sprite", 0);
  timer[0] = 200 + random().integer(0, 500);
}

std::string_view chef_object::turned() const {
  return orderselect == 1 ? "chefright_sprite" : "chefleft_sprite";
}

// The sprite has to be set before the hat is told, because the hat chooses its own picture from
// the one the chef shows.
void chef_object::turn(std::string_view picture, double still_frame) {
  set_sprite(picture);
  frame = still_frame;
  image_speed = 0;
  each<chefhat_object>([](chefhat_object& hat) { hat.follow_chef(); });
}

void chef_object::on_timer(int n) {
  // Customer 1 stands to the chef's right, customer 2 to his left. The side comes from the order
  // stored by timer 0, so the later timers all serve the same customer.
  const double side = orderselect == 1 ? 1 : -1;
  switch (n) {
    case 0:  // an order
      orderselect = random().integer(1, 2);
      pose_customer(*this, orderselect, 1);
      timer[1] = order_steps;
      break;
    case 1:  // he turns and holds out a cone
      turn(turned(), 1);
      // For customer 1 the cone starts at 24, -12 from the chef, sinks to 24, -4 and ends in the
      // customer's hand at 26, 12; for customer 2 the x offsets are negative.
      create<icecream_object>(x + side * cone_dx, y + cone_dy);
      timer[2] = serve_steps;
      break;
    case 2:
      turn(turned(), 2);
      each<icecream_object>([](icecream_object& cone) { cone.y += 8; });
      timer[3] = serve_steps;
      break;
    case 3:  // the customer takes it
      turn(turned(), 0);
      pose_customer(*this, orderselect, 2);
      each<icecream_object>([&](icecream_object& cone) {
        cone.x += side * 2;
        cone.y += 16;
      });
      timer[4] = hold_steps;
      break;
    case 4:
      turn("chef_sprite", 0);
      timer[5] = enjoy_steps;
      break;
    case 5:  // eaten
      // An order ends 316 steps after it was placed. Both customers are reset, whichever of them
      // was served, and the next order follows after 200 steps plus a random wait.
      destroy_all<icecream_object>();
      pose_customer(*this, 1, 0);
      pose_customer(*this, 2, 0);
      timer[0] = 200 + random().integer(0, 500);
      break;
  }
}

void chef_object::bind(engine::VarVisitor& v) { v("orderselect", orderselect); }

void chefhat_object::on_create() {
  set_sprite("chefhat_sprite");
  frame = 0;
  image_speed = 0;
}

void chefhat_object::follow_chef() {
  const chef_object* chef = first<chef_object>();
  if (!chef) return;
  set_sprite(chef->shows("chefright_sprite")  ? "chefhatright_sprite"
             : chef->shows("chefleft_sprite") ? "chefhatleft_sprite"
                                              : "chefhat_sprite");
}

// Frame 1 shows at once, then 2, 1 and 0 after 4, 8 and 12 steps. All three timers are set
// together, so a new blow in mid-hop replaces the whole sequence.
void chefhat_object::hop() {
  follow_chef();
  frame = 1;
  for (int t = 0; t < 3; ++t) timer[t] = hat_hop[t];
}

void chefhat_object::on_timer(int n) {
  static constexpr double frames[3] = {2, 1, 0};
  // The timer number indexes the table of three frames, so higher timers must be turned away
  // first.
  if (n > 2) return;
  follow_chef();
  frame = frames[n];
}

}  // namespace coinville
