#pragma once
// The alien maze chase's field: a grid of 40-px cells, 19 columns by 7 rows, inside a border
// of wall pieces. Walkers stand on cell positions x = 40 .. 760, y = 70 .. 310; a cell's
// pieces have their top left corner 20 px left of and 20 px above that position.
#include <string_view>

#include "engine/world.h"

namespace coinville::alien_maze {

inline constexpr double cell = 40;
inline constexpr int columns = 19, rows = 7;
inline constexpr double first_x = 40, first_y = 70;  // the top left cell, the alien's start
inline constexpr double last_x = first_x + cell * (columns - 1);
inline constexpr double last_y = first_y + cell * (rows - 1);
inline constexpr double dot_drop = 10;   // a dot lies this far below a walker's position
inline constexpr double icon_y = 380;    // the row of life icons below the field
inline constexpr double boss_landing_x = 400, boss_landing_y = 190;

inline double cell_x(int column) { return first_x + cell * column; }
inline double cell_y(int row) { return first_y + cell * row; }

// The four headings of the maze, numbered as the guards note their choice.
enum class heading { none = 0, right = 1, left = 2, down = 3, up = 4 };
inline constexpr heading headings[] = {heading::right, heading::left, heading::down, heading::up};
double step_x(heading h);  // -1, 0 or 1
double step_y(heading h);
heading reverse(heading h);
// The heading a look's name gives ("vgalienwalkright_sprite" is right), none for others.
heading heading_of(std::string_view sprite_name);
// A look's name for a heading: "vgalienwalk" + "right" + "_sprite".
std::string look(std::string_view stem, heading h);

// What blocks the walkers and the beams: the maze pieces and the orbs.
struct maze_solid {
  static constexpr const char* kind_name = "alienmaze_solid";
  virtual ~maze_solid() = default;
};

// Whether `who`, moved to (at_x, at_y), would touch no maze solid: the pieces as they stand
// now. The walkers and the dots ask only this.
bool free_at(const engine::Instance& who, double at_x, double at_y);
bool free_toward(const engine::Instance& who, heading h);  // the neighbour cell
// The same, and inside the room: a beam never leaves it, whatever the maze.
bool beam_free_at(const engine::Instance& who, double at_x, double at_y);

// Collision shapes by name: a whole cell (blocks, orbs), a walker's outline, a dot, a beam
// piece, a piece of the border. Each has its top left corner at the piece's position but the
// walker's, the dot's and the beam's, which are centred on it.
void use_mask(engine::Instance& who, std::string_view mask);
inline constexpr const char* cell_mask = "vgcellmask_sprite";
inline constexpr const char* walker_mask = "vgwalkermask_sprite";
inline constexpr const char* dot_mask = "vgdotmask_sprite";
inline constexpr const char* beam_mask = "vgbeammask_sprite";
inline constexpr const char* side_wall_mask = "vgsidewallmask_sprite";  // 20 by 40
inline constexpr const char* end_wall_mask = "vgendwallmask_sprite";    // 40 by 20
inline constexpr double wall = 20;  // the border's thickness

// The frame of the maze pieces and the colour layer by how far the player has come.
double world_tint(double bosslevel);

// The game's four music tracks: one per world, and the bosses'.
inline constexpr const char* world_tunes[] = {"vgalienmusic1_sound", "vgalienmusic2_sound",
                                              "vgalienmusic3_sound"};
inline constexpr const char* boss_tune = "vgalienbossmusic_sound";
void stop_all_tunes(const engine::Instance& by);

// Layers, back to front.
inline constexpr double colours_depth = 100, dot_depth = 60, piece_depth = 50, beam_depth = 20,
                        guard_depth = 0, alien_depth = -10, boss_depth = -18,
                        flight_depth = -22, laser_depth = -24, icon_depth = -30;

}  // namespace coinville::alien_maze
