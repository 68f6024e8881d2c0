#pragma once
// What the town's rooms are, as data: which object marks a room, the walls that hold the
// hero there, its doors, what it does with the clouds and whether it makes a hero. The
// hero and the shared controller behaviour read these facts; the districts write them.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/room.h"

namespace coinville {

// The walls of a room: a move is refused when x is at or beyond a bound. The press move
// has its own left bound in the house; elsewhere it shares the held move's.
struct Walls {
  std::optional<double> left;
  std::optional<double> left_press;
  std::optional<double> right;

  std::optional<double> left_for(bool press) const {
    return press && left_press ? left_press : left;
  }
};

enum class Pulse { up, down };

// A door zone and where it leads. It stands at (x, 256); the hero goes through on the
// pulse while the room's anchor is there exactly once.
struct Door {
  double x = 400;
  Pulse pulse = Pulse::up;
  std::string to_room;               // the room behind it; the hero keeps his x and y
  std::string walker;                // or: a walker made in the hero's place
  std::string open_when;             // a kind that must first show frame 8 (automatic doors)
  bool hands_free = false;           // only while interactitem of the game state is 0
  std::vector<std::string> removes;  // kinds removed as the hero goes through
};

enum class Clouds { keep, make, remove };

struct RoomFacts {
  std::string room;
  std::string anchor;  // the controller (or marker) whose single presence marks the room
  Walls walls;
  std::vector<Door> doors;
  Clouds clouds = Clouds::keep;
  bool keeps_walk = true;   // keeps a movecontrol_object present (the street rooms)
  bool makes_hero = false;  // makes a hero at (400,256) whenever none exists
};

// Facts are kept for the whole program by anchor kind and by room; adding the same
// anchor again replaces its facts.
void add_room_facts(RoomFacts facts);
const RoomFacts* facts_of_anchor(std::string_view anchor);
const RoomFacts* facts_of_room(std::string_view room);

// A kept town room built from its facts: the anchor placed at (0,0), then its doors.
engine::RoomDef town_room(const RoomFacts& facts, engine::BackgroundPainter background);

}  // namespace coinville
