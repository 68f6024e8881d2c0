// zoo03's host: the keeper of the seal pool, her offer and result talk, her walk out when
// the contest starts and back in after it with the prize.
#include "core/coins.h"
#include "core/game_state.h"
#include "core/still_picture.h"
#include "districts/zoo/seal_contest/seal_contest.h"
#include "engine/numbers.h"

namespace coinville {

namespace {

constexpr double turn_steps = 10;
constexpr double walk_speed = 2, walk_animation = 0.25;
constexpr double gone_left_x = -100;
constexpr double hand_back_x = 130, stay_x = 350;
constexpr double hero_step_left = 4;
constexpr double ball_x = 542;
// The launch leaves the talk at this number, and both result branches of the table begin at 17, so
// the constant and those rows have to change together.
constexpr double result_talk = 17;

// The conditions split the table by state: offer needs sealplay 0, played needs 1, and played then
// divides by gameseal 1 or 2. With sealplay 1 and gameseal 2, for example, just the lost rows
// match.
const talk_if offer = var_is(&control_object::sealplay, 0);
const talk_if yes = offer && answered(1), no = offer && answered(2);
const talk_if played = var_is(&control_object::sealplay, 1);
const talk_if won = played && var_is(&control_object::gameseal, 1);
const talk_if lost = played && var_is(&control_object::gameseal, 2);

// Rows may share a number when their conditions exclude each other, as 9 does for yes and no. Each
// branch closes with an action in place of text.
const talk_lines keeper_lines = {
    {0, offer, "HELLO!  HAVE  YOU  MET  ZOVI  YET?"},
    {1, offer, "HE  IS  ONE  OF  OUR  VISITORS'  FAVOURITES!"},
    {2, offer, "ZOVI  LOVES  TO  SHOW  OFF"},
    {3, offer, "HIS  TRICKS  WITH  A  FOOTBALL."},
    {4, offer, "TODAY  WE  ARE  HOLDING  A  CONTEST"},
    {5, offer, "IN  WHICH  VISITORS  TRY  TO  BEAT  HIM,"},
    {6, offer, "BUT  SO  FAR  NO  ONE  HAS  WON!"},
    {7, offer, "WOULD  YOU  LIKE  TO  TAKE  PART?"},
    {8, offer, yes_no_prompt},
    {9, yes, "WONDERFUL!  LET'S  PLAY!"},
    {10, yes, "ZOVI  WILL  KICK  THE  BALL  TOWARDS  YOU."},
    {11, yes, "BE  QUICK  AND  JUMP  TO  CATCH  IT"},
    {12, yes, "BEFORE  IT  GETS  PAST  YOU!"},
    {13, yes, "THE  FIRST  ONE  TO  REACH  FIVE  POINTS"},
    {14, yes, "WILL  BE  DECLARED  THE  WINNER!"},
    {15, yes, "GOOD  LUCK!"},
    {16, yes, &zoo03control_object::launch_contest},
    {9, no, "WHAT  A  SHAME!"},
    {10, no, "ZOVI  WILL  BE  SO  DISAPPOINTED."},
    {11, no, &zoo03control_object::decline},
    // After the contest, from talk 17, which the launch left standing.
    {17, won, "WOW,  YOU  ARE  FAST!"},
    {18, won, "YOU  ACTUALLY  BEAT  ZOVI!"},
    {19, won, "WELL  DONE,  HERE  IS  YOUR  PRIZE!"},
    {20, won, &zoo03control_object::end_with_prize},
    {17, lost, "ZOVI  IS  HARD  TO  BEAT,"},
    {18, lost, "SO  DON'T  FEEL  BAD."},
    {19, lost, "NOT  MANY  PEOPLE  GET  TO"},
    {20, lost, "PLAY  FOOTBALL  WITH  A  SEAL!"},
    {21, lost, "THANKS  FOR  PLAYING!"},
    {22, lost, &zoo03control_object::end_without_prize},
};

void walk(engine::Instance& person, std::string_view picture, double direction) {
  person.set_sprite(picture);
  person.image_speed = walk_animation;
  person.hspeed = direction * walk_speed;
}

void footsteps(const engine::Instance& person) {
  if ((person.shows("womanzoowalkleft_sprite") || person.shows("womanzoowalkright_sprite")) &&
      engine::near(person.frame, 1))
    person.play("footstep2_sound");
}

// Clearing hspeed is what ends a walk; a change of picture alone would leave her sliding.
void stand(engine::Instance& person, double frame) {
  show_still(person, "womanzoostand_sprite");
  person.frame = frame;
  person.hspeed = 0;
}

}  // namespace

// ---------------------------------------------------------------- the host's talk

const talk_lines& zoo03control_object::lines() const { return keeper_lines; }

void zoo03control_object::on_talk_start(hero_object& hero) {
  show_still(hero, "herostandright_sprite");
  each<womanzoo_object>([](womanzoo_object& w) { w.turn(womanzoo_object::face_hero_timer); });
}

// The contest is played here: the hero walks to his place and the keeper walks out.
void zoo03control_object::launch_contest() {
  launch<sealherointro_object>(result_talk);
  destroy_all<talkarrow1_object>();
  each<womanzoo_object>([](womanzoo_object& w) { w.walk_off(); });
  // From here the offer rows stop matching, and the result rows wait for gameseal to become 1 or
  // 2.
  write(&control_object::sealplay, 1);
}

void zoo03control_object::decline() {
  // Declining sets the same flag as playing, so the offer rows do not match again while it stays
  // 1.
  write(&control_object::sealplay, 1);
  end_talk(talk);
  each<womanzoo_object>([](womanzoo_object& w) { w.turn(womanzoo_object::face_seal_timer); });
}

void zoo03control_object::end_with_prize() {
  // The coin is made at the keeper's place while she still stands there, before the shared ending
  // sends her on. With no keeper present no coin appears.
  each<womanzooend_object>([this](womanzooend_object& w) { create<coin_object>(w.x, w.y); });
  end_without_prize();
}

void zoo03control_object::end_without_prize() {
  end_talk(talk);
  each<womanzooend_object>([](womanzooend_object& w) { w.walk_on(); });
}

// ---------------------------------------------------------------- the keeper

void womanzoo_object::on_create() { stand(*this, 0); }

// The timer chosen by the caller decides where the turn ends: 0 leads to frame 2, 1 leads back to
// frame 0.
void womanzoo_object::turn(int then_timer) {
  stand(*this, 1);
  timer[then_timer] = turn_steps;
}

void womanzoo_object::walk_off() { walk(*this, "womanzoowalkleft_sprite", -1); }

void womanzoo_object::on_timer(int n) {
  if (n == face_hero_timer) stand(*this, 2);
  if (n == face_seal_timer) stand(*this, 0);
}

void womanzoo_object::on_step() {
  footsteps(*this);
  if (engine::below(x, gone_left_x)) destroy();
}

void womanzooend_object::on_create() {
  movecount = 0;
  walk_on();
}

// Serves both legs of her walk. It leaves movecount alone, since on_step reads it to know which
// stop comes next.
void womanzooend_object::walk_on() { walk(*this, "womanzoowalkright_sprite", 1); }

void womanzooend_object::on_step() {
  footsteps(*this);
  if (!shows("womanzoowalkright_sprite")) return;
  // movecount advances at each stop, so the first branch does not catch her again when she sets
  // off from x 130. The 220 px to x 350 take 110 steps of 2 px and land on it exactly; a speed
  // that does not divide the distance could step over the stop.
  if (movecount == 0 && engine::near(x, hand_back_x)) {
    movecount = 1;
    create<ballspinend_object>(ball_x, 0);
    stand(*this, 0);
    engine::World& w = world();
    each<sealhero_object>([&](sealhero_object& h) {
      // The contest hero becomes the ordinary hero where he stands; the lines below are skipped if
      // the change returns null.
      if (auto* hero = static_cast<hero_object*>(w.change_kind(h, engine::kind_id<hero_object>()))) {
        show_still(*hero, "herostandleft_sprite");
        hero->x -= hero_step_left;
        hero->freeze = 1;
      }
    });
  } else if (movecount == 1 && engine::near(x, stay_x)) {
    movecount = 2;
    stand(*this, 0);
  }
}

void womanzooend_object::bind(engine::VarVisitor& v) { v("movecount", movecount); }

}  // namespace coinville
