#pragma once
// The arcade under test: the real game, with every cabinet's title room in place (a game
// not built yet stands in as an empty room, so that a credit can be bought at every cabinet
// and its return played out) and a bare 800 by 400 yard where a test sets out the
// platformer's pieces it needs.
#include "../core/town_fixture.h"
#include "arcade/shared/arcade_games.h"
#include "game/game.h"

namespace arcade_test {

inline engine::GameDef& arcade_game() {
  static engine::GameDef def = [] {
    engine::GameDef d;
    coinville::define_game(d);
    town_test::add_missing_pictures(d);
    for (const coinville::cabinet_game& game : coinville::cabinet_games())
      if (d.rooms.find(game.title_room) < 0) d.rooms.add({.name = std::string(game.title_room)});
    d.rooms.add({.name = "pf_yard"});
    return d;
  }();
  return def;
}

}  // namespace arcade_test
