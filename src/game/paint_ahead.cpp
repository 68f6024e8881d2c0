#include "game/paint_ahead.h"

#include <string>
#include <vector>

#include "engine/names.h"

namespace coinville {
namespace {

struct DearPictures {
  const char* room;
  std::vector<std::string> sprites;
  const char* also_entered_from = nullptr;  // a room that leads to it, not its neighbour
};

// Each of these takes milliseconds to paint (measured by the room entry benchmark); painted
// on entering, they would make the room's first steps stutter.
const std::vector<DearPictures>& dear_pictures() {
  static const std::vector<DearPictures> rooms = {
      {"title", {"titlestagefront_sprite"}},
      {"park09", {"mankite_sprite", "windmill_sprite"}},
      {"carnival05", {"carouselroofside_sprite", "tent_sprite"}},
      {"carnival01", {"swingride_sprite", "tents1_sprite"}},
      {"carnival02", {"ferriswheel_sprite", "tents2_sprite"}},
      {"city02", {"buildings2_sprite"}},
      {"dinerresult", {"bar_sprite"}},
      {"chase", {"smalltrees_sprite", "hedge_sprite"}, "park08"},
      {"vgrobotgame", {"vgrobotcolours_sprite"}},
      {"vgracegame", {"vggrassroad1_sprite", "vgroadintro_sprite", "vgroadlineintro_sprite"}},
      {"vgalienlevel11", {"vgcolours_sprite"}},
      {"vgalienlevel21", {"vgcolours_sprite"}},
      {"vgalienlevel31", {"vgcolours_sprite"}},
      {"ending", {"endingpictures_sprite"}, "arcadeending"},
      {"endingcrowd", {"endingcrowd_sprite"}},
  };
  return rooms;
}

}  // namespace

void plan_paint_ahead(engine::GameDef& def) {
  auto room_named = [&def](const char* name) -> engine::RoomDef* {
    const int index = def.rooms.find(name);
    if (index < 0) engine::unknown_name("room", name);
    return index < 0 ? nullptr : &def.rooms.at(index);
  };
  for (const DearPictures& dear : dear_pictures()) {
    engine::RoomDef* room = room_named(dear.room);
    if (!room) continue;
    for (const std::string& sprite : dear.sprites) def.sprites.resolve(sprite);  // a misspelt name fails here
    room->paint_ahead = dear.sprites;
    if (!dear.also_entered_from) continue;
    if (engine::RoomDef* from = room_named(dear.also_entered_from)) from->leads_to.push_back(dear.room);
  }
}

}  // namespace coinville
