// The title screen, the story crawl with the parade, and the ending ride.
#include "arcade/castle_defence/scenes.h"

#include "arcade/castle_defence/lanes.h"
#include "arcade/shared/arcade_game.h"
#include "core/text.h"

namespace coinville {

// ---------------------------------------------------------------- title screen

void vgknighttitle_object::on_create() {
  clear_town_actors(*this);
  // These 23 steps plus 78 of sliding bring the two words to rest at about the moment the sword
  // arrives, 100 steps after it was created.
  timer[0] = 23;
  create<vgtitlesword_object>(1200, 200);
}

void vgknighttitle_object::on_timer(int) {
  create<vgtitlemighty_object>(320, -30);
  create<vgtitleknight_object>(320, 450);
}

// Fire counts once the sword has arrived and its flash has faded.
void vgknighttitle_object::on_key_pressed(engine::Key k) {
  // The jewel's existence stands for the sword's arrival, and the flash destroys itself when its
  // animation ends, so no separate state is kept.
  if (k != engine::Key::fire || !exists<vgtitleswordjewel_object>() || exists<vgflash_object>())
    return;
  play("select2_sound");
  world().goto_next();
}

void vgtitlesword_object::on_create() {
  set_sprite("vgtitlesword_sprite");
  image_speed = 0;
  hspeed = -8;
}

void vgtitlesword_object::on_step() {
  // The test is exact, so the start must lie a whole number of moves away: 1200 - 100 * 8 = 400.
  // Another start or speed could step over 400, and the sword would not stop.
  if (x != 400) return;
  hspeed = 0;
  // The resting sword gets here in each later step; the jewel's existence keeps the flash and its
  // sound from repeating.
  if (exists<vgtitleswordjewel_object>()) return;
  play("flash_sound");
  create<vgflash_object>(0, 0);
  create<vgtitleswordjewel_object>(602, 200);
}

void vgflash_object::on_create() {
  set_sprite("vgflash_sprite");
  frame = 0;
  image_speed = 1;
}

void vgtitleswordjewel_object::on_create() {
  set_sprite("vgtitleswordjewel_sprite");
  frame = 0;
  image_speed = 0.25;
  timer[0] = 16;
}

void vgtitleswordjewel_object::on_timer(int n) {
  frame = 0;
  if (n == 0) {
    image_speed = 0;
    timer[1] = 100;
  } else {
    image_speed = 0.25;
    timer[0] = 16;
  }
}

void title_word::on_create() {
  set_sprite(sprite_);
  image_speed = 0;
  vspeed = speed_;
}

// Another exact test: from -30 at 2 px per step the upper word meets 126 after 78 steps, and the
// lower one goes from 450 to 294 in the same time. Change start, rest height and speed together.
void title_word::on_step() {
  if (y == rest_y_) vspeed = 0;
}

// ---------------------------------------------------------------- the crawls

namespace {

constexpr double line_gap = 30, slow = 0.4, fast = 4;

constexpr std::string_view story_lines[] = {
    "A  TYRANT  HAS  RISEN  BEYOND  THE  DARK  HILLS,",
    "AND  HIS  ARMY  OF  MONSTERS  MARCHES  ON  THE  KINGDOM.",
    "ZOMBIES,  DEMONS,  WIZARDS  AND  ARCHERS  HAVE  LAID",
    "SIEGE  TO  THE  CASTLE  OF  THE  KING.",
    "ONLY  ONE  KNIGHT  STANDS  BEFORE  ITS  GATE.",
    "HE  HAS  SWORN  TO  DEFEND  IT  TO  THE  LAST,",
    "WAVE  AFTER  WAVE,  UNTIL  THE  TYRANT'S  OWN",
    "SWORDSMAN  COMES  TO  BREAK  THE  GATE  HIMSELF.",
    "DEFEND  THE  CASTLE,  BRAVE  KNIGHT!",
};

constexpr std::string_view ending_lines[] = {
    "THE  SWORDSMAN  HAS  FALLEN  AND  HIS  ARMY  HAS  FLED.",
    "PEACE  HAS  RETURNED  TO  THE  KINGDOM.",
    "THE  KING  HOLDS  A  GREAT  FEAST  IN  THE  CASTLE,",
    "BUT  THE  KNIGHT  IS  NOWHERE  TO  BE  FOUND.",
    "OUTSIDE  THE  GATE,  HOOVES  SOUND  IN  THE  NIGHT...",
};

}  // namespace

void crawl_text::on_key_held(engine::Key k) {
  if (k == engine::Key::fire) buttonpress = 1;
}

void crawl_text::on_key_released(engine::Key k) {
  if (k == engine::Key::fire) buttonpress = 0;
}

// The story runs from 360 to -250, about 1525 steps at the slow speed or 153 at the fast one. The
// hook is called again in each step spent past end_y_, so an override has to leave the room or
// destroy the text.
void crawl_text::on_step() {
  y -= buttonpress == 1 ? fast : slow;
  if (y < end_y_) on_scrolled_away();
}

void crawl_text::on_draw(engine::Canvas& c) {
  double line_y = y;
  for (std::string_view line : lines_) {
    draw_text(c, *this, 400, line_y, line, engine::white, engine::Align::center);
    line_y += line_gap;
  }
}

void vgintroduction_object::on_create() {
  create<vgintroductiontext_object>(400, 360);
  create<vgswordsmanintro_object>(860, 306);
}

// The last of nine lines is drawn 240 px below y, so at -250 it has reached -10. The end value has
// to follow the number of lines.
vgintroductiontext_object::vgintroductiontext_object() : crawl_text(story_lines, -250) {}

void vgintroductiontext_object::on_scrolled_away() { world().goto_next(); }

vgendingtext_object::vgendingtext_object() : crawl_text(ending_lines, -120) {}

void vgendingtext_object::on_scrolled_away() {
  create<vgknighthorse_object>(-100, 294);
  destroy();
}

// ---------------------------------------------------------------- the parade

namespace {
enum parade_timers { send_timer, last_send_timer, leave_timer };
constexpr double parade_x = 400, walk_speed = 2;
}  // namespace

void vgswordsmanintro_object::on_create() {
  swordsmanstand = 0;
  set_sprite("vgswordsmanwalkleft_sprite");
  image_speed = 0.25;
  hspeed = -walk_speed;
}

void vgswordsmanintro_object::on_step() {
  // The swordsmanstand test matters when he leaves: he shows the walking picture again while still
  // at 400, and could otherwise stop and start the parade over.
  if (!shows("vgswordsmanwalkleft_sprite") || x != parade_x || swordsmanstand != 0) return;
  hspeed = 0;
  set_sprite("vgswordsmanintro_sprite");
  frame = 0;
  image_speed = 0;
  timer[send_timer] = 1;
  timer[last_send_timer] = 600;
  timer[leave_timer] = 1000;
}

void vgswordsmanintro_object::on_timer(int n) {
  if (n == send_timer) {
    enemyselect = random().integer(1, 2);
    if (enemyselect == 1) create<zombieintro_object>(850, 304);
    else create<demonintro_object>(850, 304);
    // The wait is 30 to 79 steps. A send still pending when swordsmanstand becomes 1 fires once
    // more and is then not armed again.
    if (swordsmanstand == 0) timer[send_timer] = 30 + random().integer(0, 49);
  } else if (n == last_send_timer) {
    swordsmanstand = 1;
  } else if (n == leave_timer) {
    set_sprite("vgswordsmanwalkleft_sprite");
    image_speed = 0.25;
    hspeed = -walk_speed;
  }
}

void parade_monster::on_create() {
  set_sprite(sprite_);
  image_speed = 0.25;
  hspeed = -speed_;
}

void parade_monster::on_step() {
  if (x < -50) destroy();
}

// ---------------------------------------------------------------- the ending ride

void vgending_object::on_create() { create<vgendingtext_object>(400, 360); }

void vgknighthorse_object::on_create() {
  set_sprite("vgknighthorse_sprite");
  image_speed = 0.25;
  hspeed = 4;
  timer[0] = 1;
}

// Each beat arms the next, with gaps of 6, 6 and 12 steps, so the pattern repeats every 24.
void vgknighthorse_object::on_timer(int n) {
  play("footstep2_sound");
  if (n == 0) timer[1] = 6;
  if (n == 1) timer[2] = 6;
  if (n == 2) timer[0] = 12;
}

void vgknighthorse_object::on_step() {
  if (x <= 1000) return;
  // The wait of 50 steps runs on the ending object, which leaves the room when it fires, because
  // the horse is destroyed here.
  if (auto* ending = first<vgending_object>()) ending->timer[0] = 50;
  destroy();
}

}  // namespace coinville
