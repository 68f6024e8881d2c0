#pragma once
// The maze field: its pieces and colour layer in the tint of the world, the energy dots, the
// life icons, and the level start that opens every level and boss room with "GET  READY".
#include "arcade/alien_maze/maze.h"
#include "arcade/shared/arcade_game.h"
#include "core/var_names.h"
#include "engine/world.h"

namespace coinville {

// A piece of the maze: solid, still, in its look's frame for the world.
class maze_piece : public engine::Instance, public alien_maze::maze_solid {
 public:
  void on_create() override;

 protected:
  maze_piece(const char* look, const char* mask) : look_(look), mask_(mask) {
    depth = alien_maze::piece_depth;
  }

 private:
  const char* look_;
  const char* mask_;
};

class vgblock_object : public maze_piece {
  COINVILLE_KIND(vgblock_object)

 public:
  vgblock_object() : maze_piece("vgblock_sprite", alien_maze::cell_mask) {}
};

// The border, 20 px thick: the right, left, bottom and top walls of the field, each piece
// one cell long.
class vgwallblockright_object : public maze_piece {
  COINVILLE_KIND(vgwallblockright_object)

 public:
  vgwallblockright_object() : maze_piece("vgwallblockright_sprite", alien_maze::side_wall_mask) {}
};

class vgwallblockleft_object : public maze_piece {
  COINVILLE_KIND(vgwallblockleft_object)

 public:
  vgwallblockleft_object() : maze_piece("vgwallblockleft_sprite", alien_maze::side_wall_mask) {}
};

class vgwallblockdown_object : public maze_piece {
  COINVILLE_KIND(vgwallblockdown_object)

 public:
  vgwallblockdown_object() : maze_piece("vgwallblockdown_sprite", alien_maze::end_wall_mask) {}
};

class vgwallblockup_object : public maze_piece {
  COINVILLE_KIND(vgwallblockup_object)

 public:
  vgwallblockup_object() : maze_piece("vgwallblockup_sprite", alien_maze::end_wall_mask) {}
};

// The floor of the field, in the colour of the world.
class vgcolours_object : public engine::Instance {
  COINVILLE_KIND(vgcolours_object)

 public:
  vgcolours_object() { depth = alien_maze::colours_depth; }
  void on_create() override;
};

// A dot is laid on every cell; one under a piece clears itself at once.
class vgenergy_object : public engine::Instance {
  COINVILLE_KIND(vgenergy_object)

 public:
  vgenergy_object() { depth = alien_maze::dot_depth; }
  void on_create() override;
  void on_step() override;

 private:
  void clear_under_piece();
  // The layout of the pieces when the dot last looked: dots and pieces stand still, so the
  // answer changes only when pieces come or go. A shortcut, not part of the game's state.
  uint64_t pieces_seen_ = 0;
};

// A picture that only stands where it is put.
class still_figure : public engine::Instance {
 public:
  void on_create() override;

 protected:
  still_figure(const char* look, double layer) : look_(look) { depth = layer; }

 private:
  const char* look_;
};

class vgalienintro_object : public still_figure {
  COINVILLE_KIND(vgalienintro_object)

 public:
  vgalienintro_object() : still_figure("vgalienstanddown_sprite", alien_maze::alien_depth) {}
};

class vgguardintro_object : public still_figure {
  COINVILLE_KIND(vgguardintro_object)

 public:
  vgguardintro_object() : still_figure("vgguardstand_sprite", alien_maze::guard_depth) {}
};

// The boss at its start cell during "GET  READY", with the row of its strength.
class vgroboguardintro_object : public still_figure {
  COINVILLE_KIND(vgroboguardintro_object)

 public:
  vgroboguardintro_object()
      : still_figure("vgroboguardstanddown_sprite", alien_maze::boss_depth) {}
  void on_create() override;
};

class vgalienlife_object : public still_figure {
  COINVILLE_KIND(vgalienlife_object)

 public:
  vgalienlife_object() : still_figure("vgalienlife_sprite", alien_maze::icon_depth) {}
};

class vglevelstartcontrol_object : public arcade_banner {
  COINVILLE_KIND(vglevelstartcontrol_object)

 public:
  double guardposition = 0;  // the placement of the three guards drawn for this start, 1 to 6
  double xenergy = 0;        // the column of dots being laid

  vglevelstartcontrol_object() : arcade_banner("GET  READY", "challengestart_sound") {}
  void bind(engine::VarVisitor& v) override {
    arcade_banner::bind(v);
    v(NAMED(guardposition))(NAMED(xenergy));
  }

 protected:
  void on_start() override;
  void on_end() override;
};

// Whether the room is a boss room whose boss still stands (or has yet to come).
bool boss_room(const engine::Instance& by);
bool boss_still_standing(const engine::Instance& by);

}  // namespace coinville
