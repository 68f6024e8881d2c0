// The three levels, drawn as maps of 32-pixel cells, and the rooms of the platformer in
// their order.
#include <array>
#include <string_view>

#include "arcade/platformer/platformer.h"
#include "arcade/platformer/platformer_art.h"

namespace coinville {

namespace {

constexpr int cell = 32, level_top = 48, columns = 50, rows = 11;
constexpr int level_width = cell * columns;

// One text row per row of cells, 50 cells wide:
//   #  wall          =  crumbling block    H  sideways lift    V  lift up and down
//   P  the player    b  bear   g  goblin   o  ogre   k  skeleton   B  bat   f  fireball
//   ^  hanging spike S  spike shower       |  where walkers turn
//   d  gem           1  extra life         G  goal             A  the amulet
using level_map = std::array<std::string_view, rows>;

const level_map level1 = {{
    "                                                  ",
    "                                                  ",
    "                                                  ",
    "          d d                                     ",
    "#        #####                                    ",
    "#      d                       1                  ",
    "#     ###               d d              d d      ",
    "#  P            | g  |  #### | b  |             G ",
    "#############  ####################===#H     #####",
    "#############  ####################   #      #####",
    "#############  ####################   #      #####",
}};
const level_map level2 = {{
    "##################################################",
    "#          ^       ^       ^      ^              #",
    "#                                                #",
    "#                                   d d     d  G #",
    "#                         d  d      ###===########",
    "#         d         d d   ####B     ###   ########",
    "#  P             |  o  |            ###   ########",
    "#######  #####  #########  #####    ###   ########",
    "#######  #####  #########  #####  V ###   ########",
    "#######f #####f #########  #####    ###   ########",
    "#########################  ############   ########",
}};
const level_map level3 = {{
    "##################################################",
    "#S                                 ^    ^        #",
    "#                                                #",
    "#                                                #",
    "#                     d d d                      #",
    "#           d d d     #####H            1        #",
    "#  P         |  g   |       k       |  o   |   A #",
    "#########  ####################  #################",
    "#########  ####################f #################",
    "##################################################",
    "##################################################",
}};

template <class Kind>
void put(engine::RoomDef& room, double x, double y) {
  room.place<Kind>(x, y);
}

// Every piece stands with its top left corner on its cell, the player and the walkers with
// their feet on the cell's floor. The player is placed first: a bat aims at him when made.
engine::RoomDef level_room(std::string name, const level_map& map, platformer_art::Scene scene) {
  engine::RoomDef room{.name = std::move(name), .width = level_width,
                       .background = platformer_art::level_backdrop(scene, level_width),
                       .view = true};
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c)
      if (map[size_t(r)][size_t(c)] == 'P')
        put<obj_player>(room, c * cell + cell / 2, level_top + (r + 1) * cell);
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      const double x = c * cell, y = level_top + r * cell, feet = y + cell;
      switch (map[size_t(r)][size_t(c)]) {
        case '#': put<obj_wall>(room, x, y); break;
        case '=': put<obj_walltemp>(room, x, y); break;
        case 'H': put<obj_lifthoriz>(room, x, y); break;
        case 'V': put<obj_liftvert>(room, x, y); break;
        case '|': put<obj_turn>(room, x, y); break;
        case 'b': put<obj_bear>(room, x + cell / 2, feet); break;
        case 'g': put<obj_goblin>(room, x + cell / 2, feet); break;
        case 'o': put<obj_ogre>(room, x + cell / 2, feet); break;
        case 'k': put<obj_skeleton>(room, x + cell / 2, feet); break;
        case 'B': put<obj_bat>(room, x, y); break;
        case 'f': put<obj_fireball>(room, x, y); break;
        case '^': put<obj_spike1>(room, x, y); break;
        case 'S': put<obj_spikecontrol>(room, x, y); break;
        case 'd': put<obj_diamond>(room, x, y); break;
        case '1': put<obj_1up>(room, x, y); break;
        case 'G': put<obj_goal>(room, x, y); break;
        case 'A': put<obj_amulet>(room, x, y); break;
        default: break;
      }
    }
  }
  room.place<obj_gamecontrol>(0, 16);
  return room;
}

engine::RoomDef screen_room(std::string name, platformer_art::Scene scene) {
  return {.name = std::move(name), .background = platformer_art::screen_backdrop(scene)};
}

}  // namespace

std::vector<engine::RoomDef> platformer_rooms() {
  using platformer_art::Scene;
  std::vector<engine::RoomDef> rooms;
  engine::RoomDef attract = screen_room("rm_attract", Scene::attract);
  attract.place<obj_attractcontrol>(0, 0);
  attract.place<obj_ancientlandtext>(400, 150);
  for (double x : {120.0, 520.0}) attract.place<obj_cloud>(x, 60);
  rooms.push_back(std::move(attract));

  engine::RoomDef logo = screen_room("rm_logo", Scene::logo);
  logo.place<obj_logocontrol>(0, 0);
  rooms.push_back(std::move(logo));

  engine::RoomDef title = screen_room("rm_title", Scene::title);
  title.place<obj_titlecontrol>(0, 0);
  title.place<obj_playerstatic>(400, 250);
  for (double x : {80.0, 380.0, 660.0}) title.place<obj_cloud>(x, 50);
  title.place<border_object>(0, 0);
  rooms.push_back(std::move(title));

  rooms.push_back(level_room("rm_level1", level1, Scene::meadow));
  rooms.push_back(level_room("rm_level2", level2, Scene::caves));
  rooms.push_back(level_room("rm_level3", level3, Scene::temple));

  engine::RoomDef victory = screen_room("rm_gamevictory", Scene::victory);
  victory.place<obj_playerstatic>(400, 280);  // before the end, which looks for him
  victory.place<obj_gameover>(0, 0);
  victory.place<obj_victorytext>(400, 140);
  rooms.push_back(std::move(victory));

  engine::RoomDef over = screen_room("rm_gameover", Scene::gameover);
  over.place<obj_gameover>(0, 0);
  rooms.push_back(std::move(over));
  return rooms;
}

}  // namespace coinville
