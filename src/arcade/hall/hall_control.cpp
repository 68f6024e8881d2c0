#include <map>
#include <string>

#include "arcade/hall/cabinets.h"
#include "arcade/hall/controllers.h"
#include "arcade/shared/arcade_games.h"
#include "core/game_state.h"
#include "core/hero.h"
#include "core/named.h"
#include "core/text.h"
#include "engine/numbers.h"

namespace coinville {

namespace {

constexpr double talkarrow_x = 750, talkarrow_y = 384;
constexpr double free_hero_x = 400, free_hero_y = 256;

talk_if coins_are(double n) { return var_is(&control_object::coins, n); }
const talk_if has_coins = [](const talk_controller& c) {
  return c.read(&control_object::coins) > 0;
};
const talk_if has_many_coins = [](const talk_controller& c) {
  return c.read(&control_object::coins) > 1;
};

const talk_text purse_line{[](const talk_controller& c) {
  return "YOU  HAVE  " + number_text(c.read(&control_object::coins)) + "  COINS.";
}};

// The cabinet dialogue of a hall: the title rows of its own cabinets, then the rest, the
// same for every cabinet.
talk_lines cabinet_dialogue(std::string_view hall) {
  talk_lines rows;
  for (const cabinet_game& game : cabinet_games())
    if (game.hall == hall)
      rows.push_back({0, var_is(&control_object::arcadecabinet, game.cabinet), game.title_line});
  const talk_lines rest = {
      {1, "1  CREDIT  COSTS  1  COIN."},
      {2, coins_are(0), "YOU  DON'T  HAVE  ANY  COINS."},
      {2, coins_are(1), "YOU  HAVE  1  COIN."},
      {2, has_many_coins, purse_line},
      {3, coins_are(0), &arcade_hall_controller::put_hero_back},
      {3, has_coins, "WOULD  YOU  LIKE  TO  PLAY  THIS  GAME?"},
      {4, has_coins, yes_no_prompt},
      {5, answered(1) && has_coins, &arcade_hall_controller::start_game},
      {5, answered(2), &arcade_hall_controller::put_hero_back},
      {5, answered(0), &arcade_hall_controller::read_result},
  };
  rows.insert(rows.end(), rest.begin(), rest.end());
  return rows;
}

}  // namespace

const talk_lines& arcade_hall_controller::lines() const {
  static std::map<std::string, talk_lines, std::less<>> by_hall;
  const std::string& hall = world().room().name;
  auto it = by_hall.find(hall);
  if (it == by_hall.end()) it = by_hall.emplace(hall, cabinet_dialogue(hall)).first;
  return it->second;
}

bool arcade_hall_controller::in_talk() const { return exactly_one<heroarcade_object>(); }

// ---------------------------------------------------------------- step

void arcade_hall_controller::on_step() {
  room_controller::on_step();  // no clouds indoors
  free_seat_for_returned_hero();
  keep_more_arrow();
  put_question();
  seat_hero();
}

void arcade_hall_controller::keep_more_arrow() {
  if (talkarrow != 0 || !in_talk() || engine::near(answer, 2)) return;
  talkarrow = 1;
  create<talkarrow2_object>(talkarrow_x, talkarrow_y);
}

// The platformer records no result: the hero its end brings ends the wait in the step he
// arrives, before the seat, the more-arrow or the line could show again. Only that return
// puts a walking hero beside the seated one.
void arcade_hall_controller::free_seat_for_returned_hero() {
  if (exists<hero_object>() && exists<heroarcade_object>()) end_dialogue();
}

// Fire at a cabinet that stands and whose game is in place seats the hero there. The press
// that seats him is not a press of the dialogue: no seated hero took it.
void arcade_hall_controller::seat_hero() {
  const hero_object* h = hero();
  if (!h || h->pressfire != 1 || !exactly_one<hero_object>() || exists<heroarcade_object>())
    return;
  const int cabinet = engine::whole(read(&control_object::arcadecabinet));
  const arcade_cabinet* at = cabinet_numbered(*this, cabinet);
  if (!at || !at->lit()) return;
  const cabinet_seat& seat = seat_of(cabinet);
  create<heroarcade_object>(seat.seat_x, seat.seat_y);
  play("talk_sound");
}

// ---------------------------------------------------------------- the dialogue's ends

void arcade_hall_controller::end_dialogue() {
  destroy_all<heroarcade_object>();
  talk = talkarrow = select = answer = 0;
}

void arcade_hall_controller::put_hero_back() {
  const heroarcade_object* seated = first<heroarcade_object>();
  if (!seated) return;
  const cabinet_seat& seat = seat_of(seat_of_pose(*seated));
  hero_object* h = create<hero_object>(seat.back_x, seat.back_y);
  h->set_sprite(seat.back_facing_left ? "herostandleft_sprite" : "herostandright_sprite");
  h->frame = 0;
  h->image_speed = 0;
  end_dialogue();
}

void arcade_hall_controller::start_game() {
  const cabinet_game* game =
      cabinet_game_at(world().room().name, engine::whole(read(&control_object::arcadecabinet)));
  if (!game || !game_in_place(world(), *game)) return;
  destroy_all<talkarrow2_object>();
  talkarrow = select = answer = 0;
  each<control_object>([](control_object& s) { s.coins = std::max(0.0, s.coins - 1); });
  world().goto_room(game->title_room);
}

void arcade_hall_controller::read_result() {
  const heroarcade_object* seated = first<heroarcade_object>();
  if (!seated) return;
  const int cabinet = seat_of_pose(*seated);
  const cabinet_game* game = cabinet_game_at(world().room().name, cabinet);
  if (!game || !game->result) return;  // the platformer's return is settled in the step
  control_object* state = first<control_object>();
  if (!state) return;
  double& result = state->*(game->result);
  if (engine::near(result, 1) && !exists_named(*this, seat_of(cabinet).winner)) {
    hand_over(cabinet);
  } else if (engine::near(result, 2)) {
    put_hero_back();
    result = 0;
  }
}

// The won cabinet goes to a town player for good; the hero stands free in the middle of
// the hall, and no fire seats him at the cabinet that is gone.
void arcade_hall_controller::hand_over(int cabinet) {
  const cabinet_seat& seat = seat_of(cabinet);
  create_named(*this, seat.winner, seat.winner_x, seat.winner_y);
  create<hero_object>(free_hero_x, free_hero_y);
  if (arcade_cabinet* gone = cabinet_numbered(*this, cabinet)) gone->destroy();
  write(&control_object::arcadecabinet, 0);
  write(&control_object::interactarcade, 0);
  end_dialogue();
}

}  // namespace coinville
