// The alien maze chase's kinds, with the contacts each reacts to, and its rooms.
#include "arcade/alien_maze/alien.h"
#include "arcade/alien_maze/alien_maze.h"
#include "arcade/alien_maze/art.h"
#include "arcade/alien_maze/boss.h"
#include "arcade/alien_maze/control.h"
#include "arcade/alien_maze/field.h"
#include "arcade/alien_maze/guards.h"
#include "arcade/alien_maze/layouts.h"
#include "arcade/alien_maze/orbs.h"
#include "arcade/alien_maze/scenes.h"
#include "core/kinds.h"

namespace coinville {

using namespace alien_maze;

namespace {

// Registers the game's kinds and builds its rooms. define_alien_maze() sets up kinds, pictures and
// sounds; alien_maze_rooms() lists the rooms, turning each layout into placed objects through
// maze_room(). alien_maze_new_game() supplies the control object when play begins in a room past
// the title, and works out the progress from the room's name. Those names therefore link the
// layouts, the room list and the starting progress, and must change together.
void define_play_kinds(engine::KindRegistry& kinds) {
  kinds.add_group<maze_solid>();
  kinds.add_group<maze_guard>();
  kinds.add_group<guard_creator>();
  kinds.add_group<guard_start_marker>();
  kinds.add_group<boss_laser>();
  add_kinds<vgaliencontrol_object, vgbosslevelcontrol_object, vgalientitle_object,
            vgintermissioncontrol_object, vgintermission_object, vgaliengameover_object>(kinds);
  add_fixed_kinds<vgblock_object, vgwallblockright_object, vgwallblockleft_object,
                  vgwallblockdown_object, vgwallblockup_object, vgenergy_object>(kinds);
  add_kinds<vgcolours_object, vgalienintro_object, vgguardintro_object, vgroboguardintro_object,
            vgalienlife_object, vglevelstartcontrol_object>(kinds);
  // Contacts are listed with the kind that reacts. The groups maze_guard and boss_laser stand for
  // their members, so those need no lines of their own here.
  kinds.add<vgalien_object>()
      .touch<vgenergy_object>()
      .touch<maze_guard>()
      .touch<vgroboguard_object>()
      .touch<boss_laser>()
      .touch<vgroboclone_object>();
  add_kinds<vgalienfall_object, vgalienjump_object, vgblockalien_object,
            vgblockinvisible_object>(kinds);
  // The push marker is the one contact an orb registers, and on_touch() tests for the same kind
  // before it fires.
  kinds.add<vgorb_object>().touch<vgblockinvisible_object>().stands_fixed();
  add_kinds<vglightning_object, vglightningshort_object, vglightningshortend_object,
            vgorbflash_object>(kinds);
  // Each guard kind names the beam piece itself. The caps appear in no contact list, so the beam's
  // reach is that of its pieces.
  kinds.add<vgguardrandom_object>().touch<vglightning_object>();
  kinds.add<vgguardfollow_object>().touch<vglightning_object>();
  kinds.add<vgguardsurround_object>().touch<vglightning_object>();
  kinds.add<vgguardscared_object>().touch<vglightning_object>();
  add_kinds<vgguardfallright_object, vgguardfallleft_object, vgguardfalldown_object,
            vgguardfallup_object, vgguardrandomcreator_object, vgguardfollowcreator_object,
            vgguardsurroundcreator_object, vgguardscaredcreator_object,
            vgguardrandomstart_object, vgguardfollowstart_object, vgguardsurroundstart_object,
            vgguardscaredstart_object>(kinds);
  kinds.add<vgroboguard_object>().touch<vglightning_object>();
  kinds.add<vgroboclone_object>().touch<vglightning_object>();
  add_kinds<vglaserright_object, vglaserleft_object, vglaserdown_object, vglaserup_object,
            vglaserrightup_object, vglaserleftup_object, vglaserrightdown_object,
            vglaserleftdown_object, vgexplosion_object, vgroboguardfallright_object,
            vgroboguardfallleft_object, vgroboguardfalldown_object, vgroboguardfallup_object,
            vgroboguardlife_object, vgalienlifeextra_object, vgroboclonefallright_object,
            vgroboclonefallleft_object, vgroboclonefalldown_object,
            vgroboclonefallup_object>(kinds);
}

void define_scene_kinds(engine::KindRegistry& kinds) {
  add_kinds<vgalienintroduction_object, vgdoor_object, vgguardstart_object, vgspaceship_object,
            vgalienstart_object, vgalienending_object, vgguardending_object,
            vgroboguardending_object, vgalienendingfinal_object, vgspaceshipending_object,
            vgalienblink_object>(kinds);
}

// The marker of a boss room, the maze and its orbs come first, so that the level start
// finds them when it is made; a scared guard last.
engine::RoomDef maze_room(const maze_layout& layout) {
  engine::RoomDef room{.name = std::string(layout.room), .background = paint_maze_backdrop};
  if (layout.boss) room.place<vgbosslevelcontrol_object>(0, 0);
  // One column more at each end closes the corners. The pieces start at x = -20 and the last at
  // 780, while the field itself spans 20 to 780.
  for (int c = -1; c <= columns; ++c) {
    room.place<vgwallblockup_object>(cell_x(c) - cell / 2, cell_y(0) - cell / 2 - wall);
    room.place<vgwallblockdown_object>(cell_x(c) - cell / 2, cell_y(rows - 1) + cell / 2);
  }
  for (int r = 0; r < rows; ++r) {
    // The side walls lie just outside the field: the left at 40 - 20 - 20 = 0, the right at 760 +
    // 20 = 780.
    room.place<vgwallblockleft_object>(cell_x(0) - cell / 2 - wall, cell_y(r) - cell / 2);
    room.place<vgwallblockright_object>(cell_x(columns - 1) + cell / 2, cell_y(r) - cell / 2);
  }
  // Hands over the walker's position of each matching cell, its middle; a kind placed by its
  // corner must take off half a cell itself.
  auto each_cell = [&](char mark, auto place) {
    for (int r = 0; r < rows; ++r)
      for (int c = 0; c < columns; ++c)
        if (layout.at(c, r) == mark) place(cell_x(c), cell_y(r));
  };
  // The block of column 1, row 1 has its middle at 80, 110 and so is placed at 60, 90.
  each_cell('#', [&](double x, double y) { room.place<vgblock_object>(x - cell / 2, y - cell / 2); });
  each_cell('O', [&](double x, double y) { room.place<vgorb_object>(x - cell / 2, y - cell / 2); });
  room.place<vglevelstartcontrol_object>(0, 0);
  // A guard is centred on its position, so it takes the cell's middle unchanged.
  each_cell('S', [&](double x, double y) { room.place<vgguardscared_object>(x, y); });
  return room;
}

engine::RoomDef intermission_room(const char* name) {
  engine::RoomDef room{.name = name, .background = paint_intermission_backdrop};
  room.place<vgintermissioncontrol_object>(0, 0);
  room.place<vgintermission_object>(400, 190);
  return room;
}

}  // namespace

void define_alien_maze(engine::GameDef& def) {
  define_play_kinds(def.kinds);
  define_scene_kinds(def.kinds);
  define_alien_maze_art(def);
  define_alien_maze_sounds(def);
}

void alien_maze_new_game(engine::World& world) {
  const std::string_view room = world.room().name;
  // Nothing happens in rooms of other games, on the title, or when a control object already
  // exists, so a repeated call neither adds a second one nor resets the progress.
  if (!room.starts_with("vgalien") || room == alien_title_room ||
      world.count(engine::kind_id<vgaliencontrol_object>()) > 0)
    return;
  auto* state = world.create<vgaliencontrol_object>(0, 0);
  // The world's number stands at the end of an intermission's or a boss room's name, and
  // before the level's own number in a level room's; the ending comes after the third boss.
  double level = 6;
  // The character after the stem is the world's digit, and each world counts two: "vgalienlevel23"
  // gives 2 * (2 - 1) = 2, "vgalienboss3" gives 4. The size test makes sure that there is a
  // character to read. Names that match no stem, such as "vgaliencleared", keep 6.
  for (const char* stem : {"vgalienworld", "vgalienboss", "vgalienlevel"})
    if (room.starts_with(stem) && room.size() > std::string_view(stem).size())
      level = 2 * (room[std::string_view(stem).size()] - '1');
  // The story matches no stem either, but it comes before the first world, so it must not keep the
  // ending's 6.
  if (room == "vgalienstory") level = 0;
  state->bosslevel = level;
}

// Nothing of a game is kept: every credit starts it afresh.
std::vector<engine::RoomDef> alien_maze_rooms() {
  std::vector<engine::RoomDef> rooms;
  engine::RoomDef title{.name = alien_title_room, .background = paint_alien_title_backdrop};
  title.place<vgalientitle_object>(0, 0);
  rooms.push_back(std::move(title));
  engine::RoomDef story{.name = "vgalienstory", .background = paint_planet_backdrop};
  story.place<vgalienintroduction_object>(0, 0);
  story.place<vgdoor_object>(720, 236);
  rooms.push_back(std::move(story));
  const char* intermissions[] = {"vgalienworld1", "vgalienworld2", "vgalienworld3"};
  // Counts the intermissions used so far and picks the next name.
  int world = 0;
  for (const maze_layout& layout : maze_layouts()) {
    // The last room added decides: after the story or a boss room a new world begins. This gives
    // each world its intermission, three levels and boss. The three names suffice because no maze
    // follows the third boss; a further world would need a fourth name.
    if (rooms.back().name.starts_with("vgalienstory") || rooms.back().name.starts_with("vgalienboss"))
      rooms.push_back(intermission_room(intermissions[world++]));
    rooms.push_back(maze_room(layout));
  }
  // The four ending rooms match none of the stems in alien_maze_new_game(), so a game begun in one
  // of them has its progress set to 6.
  engine::RoomDef cleared{.name = "vgaliencleared", .background = paint_space_backdrop};
  cleared.place<vgalienending_object>(0, 0);
  rooms.push_back(std::move(cleared));
  engine::RoomDef takeoff{.name = "vgalientakeoff", .background = paint_planet_backdrop};
  takeoff.place<vgguardending_object>(50, 316);
  takeoff.place<vgguardending_object>(250, 316);
  takeoff.place<vgguardending_object>(550, 316);
  takeoff.place<vgroboguardending_object>(720, 306);
  takeoff.place<vgspaceship_object>(400, 290);
  rooms.push_back(std::move(takeoff));
  engine::RoomDef letters{.name = "vgalientheend", .background = paint_space_backdrop};
  letters.place<vgalienendingfinal_object>(0, 0);
  rooms.push_back(std::move(letters));
  engine::RoomDef last{.name = "vgalienlast", .background = paint_space_backdrop};
  last.place<vgalienblink_object>(400, 200);
  rooms.push_back(std::move(last));
  return rooms;
}

}  // namespace coinville
