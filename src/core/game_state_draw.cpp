// What the game state draws over every room: the prompts, the inventor's code lines and
// the purse.
#include "core/game_state.h"
#include "core/hero.h"
#include "core/named.h"
#include "core/room_controller.h"
#include "core/text.h"

namespace coinville {

namespace {

constexpr double prompt_x = 10, prompt_y = 2;
constexpr double line_x = 400, line_y = 362;
constexpr double purse_x = 340;

// The inventor's line that tells the security code, or null when none is due: at his
// talk 20 and 23 after a YES, and at 30 of the retry after a lost first try.
const char* code_line_lead(const control_object& s, const hero_object& hero,
                           const room_controller& inventor) {
  if (inventor.answer != 1) return nullptr;
  const bool first_telling = s.elevatorplay == 0 && hero.freeze == 1;
  if (first_telling && inventor.talk == 20) return "FOR  RESETTING  THE  SYSTEM  IS  ";
  if (first_telling && inventor.talk == 23) return "REMEMBER,  THE  CODE  IS  ";
  if (s.elevatorplay == 1 && s.gameelevator == 2 && inventor.talk == 30)
    return "REMEMBER,  THE  CODE  IS  ";
  return nullptr;
}

}  // namespace

void control_object::on_draw_screen(engine::Canvas& c) {
  if (interact == 1) draw_outlined_text(c, *this, prompt_x, prompt_y, "PRESS  E  TO  TALK");
  if (interactitem == 1) draw_outlined_text(c, *this, prompt_x, prompt_y, "PRESS  E  TO  INTERACT");
  if (interactarcade == 1) draw_outlined_text(c, *this, prompt_x, prompt_y, "PRESS  E  TO  INTERACT");

  const hero_object* hero = exactly_one<hero_object>() ? first<hero_object>() : nullptr;
  if (hero && count_named(*this, "city06control_object") == 1) {
    const auto* inventor =
        dynamic_cast<const room_controller*>(first_named(*this, "city06control_object"));
    if (const char* lead = inventor ? code_line_lead(*this, *hero, *inventor) : nullptr) {
      const std::string code = number_text(code1) + number_text(code2) + number_text(code3) +
                               number_text(code4);
      draw_text(c, *this, line_x, line_y, lead + code + "!", engine::white, engine::Align::center);
    }
  }

  if (hero && hero->freeze == 1) return;
  if (coinshow == 1) draw_text(c, *this, purse_x, line_y, "COINS:  " + number_text(coins));
}

}  // namespace coinville
