#include "core/game.h"

#include "core/talk.h"

namespace coinville {

void define_game(engine::GameDef& def) {
  // The first room of the order is where a new game starts.
  def.rooms.add({.name = "title"});
  define_talk_frame(def);
}

engine::GameDef& game() {
  static engine::GameDef def = [] {
    engine::GameDef d;
    define_game(d);
    return d;
  }();
  return def;
}

}  // namespace coinville
