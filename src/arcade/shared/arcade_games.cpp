/*
 * Keeps the table of cabinet games and answers questions about it: which game a cabinet offers,
 * whether its title room exists, and where a won game leads. Halls look a game up by hall and
 * cabinet number, then test that it is in place. A finished game calls the win check, which reads
 * the results and changes room through `leave_for_hall`.
 */
#include "arcade/shared/arcade_games.h"

#include <algorithm>

#include "arcade/shared/arcade_game.h"
#include "engine/numbers.h"

namespace coinville {

namespace {

// Hall and cabinet together form the key, since cabinet 1 occurs in both halls.
const cabinet_game games[] = {
    {"arcade", 1, "THE  TITLE  OF  THIS  GAME  IS  'KING  OF  THE  ROAD'.", "vgracetitle",
     &control_object::vgracewin},
    {"arcade", 2, "THE  TITLE  OF  THIS  GAME  IS  'DEDUD  AZOZOZ'.", "vgalientitle",
     &control_object::vgalienwin},
    {"arcade", 3, "THE  TITLE  OF  THIS  GAME  IS  'ZUVARO  REDIZU'.", "vgknighttitle",
     &control_object::vgknightwin},
    {"arcade", 4, "THE  TITLE  OF  THIS  GAME  IS  'RAVOVIZ'.", "vgrobottitle",
     &control_object::vgrobotwin},
    // The second hall's only cabinet: its other machines are out of order.
    {"arcade1", 1, "THE  TITLE  OF  THIS  GAME  IS  'RAVOK'.", "rm_attract", nullptr},
};

}  // namespace

std::span<const cabinet_game> cabinet_games() { return games; }

const cabinet_game* cabinet_game_at(std::string_view hall, int cabinet) {
  auto it = std::ranges::find_if(
      games, [&](const cabinet_game& g) { return g.hall == hall && g.cabinet == cabinet; });
  // The pointer leads into the static table, so it stays valid and is not the caller's to free.
  return it == std::end(games) ? nullptr : it;
}

bool game_in_place(engine::World& world, const cabinet_game& game) {
  return world.def().rooms.find(game.title_room) >= 0;
}

// A missing state counts as not won, and so does a result of 2.
bool all_games_won(const control_object* s) {
  return s && engine::near(s->vgracewin, 1) && engine::near(s->vgknightwin, 1) &&
         engine::near(s->vgalienwin, 1) && engine::near(s->vgrobotwin, 1);
}

void all_games_won_check(const engine::Instance& by) {
  leave_for_hall(by, all_games_won(by.first<control_object>()) ? "arcadeending" : "arcade");
}

}  // namespace coinville
