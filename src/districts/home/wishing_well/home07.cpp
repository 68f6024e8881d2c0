// home07's host: the sign, the well man's talk with its coin test, the launch of the throw,
// the well's second coin, the man walking off, and the distant balloon.
#include "core/coins.h"
#include "core/game_state.h"
#include "core/text.h"
#include "core/var_names.h"
#include "districts/home/wishing_well/wishing_well.h"
#include "engine/numbers.h"

namespace coinville {

namespace {

constexpr double sign_x = 578, sign_y = 236;
constexpr double return_zone_x = 80;  // where the hero finds the man again, coin or not
constexpr double balloon_x = 500, balloon_y = 100;
constexpr double second_coin_x = 420, coin_y = 270;
constexpr double man_speed = 2, man_animation = 0.25, man_gone_x = -100;
constexpr double balloon_drift = 0.4, balloon_gone_x = 900;

const talk_if open = var_is(&control_object::wellplay, 0);
const talk_if first = open && var_is(&home07control_object::welltry, 0);
const talk_if back = open && var_is(&home07control_object::welltry, 1);
const talk_if coin = &home07control_object::has_coin;
const talk_if yes_coin = first && answered(1) && coin;
const talk_if yes_none = first && answered(1) && !coin;
const talk_if no = first && answered(2);

const talk_lines well_lines = {
    {0, first, "THAT  OLD  WELL  DOESN'T  FULFILL  ANY  WISHES,"},
    {1, first, "BUT  I'VE  HEARD  THROWING  A  COIN  IN  IT  MIGHT"},
    {2, first, "STILL  HAVE  AN  INTERESTING  EFFECT!"},
    {3, first, "WOULD  YOU  LIKE  TO  TEST  IT?"},
    {4, first, yes_no_prompt},
    {5, yes_coin, "I  WONDER  IF  THE  STORIES  ABOUT"},
    {6, yes_coin, "THAT  WELL  ARE  TRUE!"},
    {7, yes_coin, "ONLY  ONE  WAY  TO  FIND  OUT,  I  SUPPOSE!"},
    {8, yes_coin, &home07control_object::launch_throw},
    {5, yes_none, "PERHAPS  YOU  SHOULD  FIND  A  COIN  FIRST!"},
    {6, yes_none, &home07control_object::send_away},
    {5, no, "FAIR  ENOUGH,  PERHAPS  IT  JUST  WOULD'VE"},
    {6, no, "BEEN  A  WASTE  OF  A  PERFECTLY  GOOD  COIN!"},
    {7, no, "THEN  AGAIN,  WHO  KNOWS"},
    {8, no, "WHAT  MIGHT'VE  HAPPENED?"},
    {9, no, &home07control_object::decline},
    // Back after being sent away: the talk opens at 7.
    {7, back && !coin, "YOU'LL  NEED  A  COIN  IF  YOU  WANT  TO  FIND  OUT"},
    {8, back && !coin, "IF  THE  STORIES  ABOUT  THAT  WELL  ARE  TRUE!"},
    {9, back && !coin, &home07control_object::send_away},
    {7, back && coin, "I  SEE  YOU'VE  BROUGHT  A  COIN  THIS  TIME!"},
    {8, back && coin, "WOULD  YOU  LIKE  TO  THROW  IT  IN  THE  WELL?"},
    {9, back && coin, &home07control_object::ask_again},
};

}  // namespace

// ---------------------------------------------------------------- the host

void home07control_object::on_create() {
  if (read(&control_object::balloonappear) == 0) create<balloonwell_object>(balloon_x, balloon_y);
}

void home07control_object::on_timer(int n) {
  if (n == second_coin_timer) create<coinwell_object>(second_coin_x, coin_y);
}

// The sign stands whether or not the hero is there.
void home07control_object::on_draw(engine::Canvas& c) {
  draw_text(c, *this, sign_x, sign_y, "WELL", engine::white, engine::Align::center);
  draw_talk(c);
}

void home07control_object::bind(engine::VarVisitor& v) {
  talk_controller::bind(v);
  v(NAMED(welltry));
}

bool home07control_object::has_coin() const { return read(&control_object::coins) > 0; }

const talk_lines& home07control_object::lines() const { return well_lines; }

void home07control_object::on_talk_start(hero_object& hero) {
  hero.set_sprite("herostandright_sprite");
  hero.frame = 0;
  hero.image_speed = 0;
}

// The coin is spent as the hero sets off to throw it. The talk arrow stays until the hero is
// back and free, when it goes by itself.
void home07control_object::launch_throw() {
  if (!has_coin()) return;
  write(&control_object::wellplay, 1);
  each<control_object>([](control_object& s) { s.coins -= 1; });
  launch<herowellintro_object>(talk);
  each<manwell_object>([](manwell_object& man) { man.walk_off(); });
}

// The man stays; his zone by the path lets the hero come back as often as he needs.
void home07control_object::send_away() {
  end_talk(7);
  select = 0;
  welltry = 1;
  make_talk_zone(*this, return_zone_x);
}

// Asked again, the hero is still in the talk: the first offer's question and "YES" lines.
void home07control_object::ask_again() {
  talk = 4;
  talkarrow = 0;
  select = 0;
  answer = 0;
  welltry = 0;
}

void home07control_object::decline() {
  write(&control_object::wellplay, 1);
  end_talk(talk);
  each<manwell_object>([](manwell_object& man) { man.walk_off(); });
}

// ---------------------------------------------------------------- the man

void manwell_object::on_create() {
  set_sprite("manwellstandleft_sprite");
  frame = 0;
  image_speed = 0;
}

void manwell_object::on_step() {
  if (shows("manwellwalkleft_sprite") && engine::near(frame, 1)) play("footstep1_sound");
  if (engine::below(x, man_gone_x)) destroy();
}

void manwell_object::walk_off() {
  set_sprite("manwellwalkleft_sprite");
  image_speed = man_animation;
  hspeed = -man_speed;
}

// ---------------------------------------------------------------- the balloon

void balloonwell_object::on_create() {
  set_sprite("balloonwell_sprite");
  image_speed = 0;
  hspeed = balloon_drift;
}

void balloonwell_object::on_step() {
  if (read(&control_object::balloonappear) == 1 || engine::above(x, balloon_gone_x)) destroy();
}

}  // namespace coinville
