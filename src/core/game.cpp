#include "core/game.h"

#include "core/art/fonts.h"
#include "core/art/hero.h"

namespace coinville {

void define_game(engine::GameDef& def) {
  art::define_fonts(def);
  art::define_hero_sprites(def);
  // The first room of the order is where a new game starts.
  def.rooms.add({.name = "title"});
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
