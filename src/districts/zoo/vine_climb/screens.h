#pragma once
// The six screens of the vine climb as data: where the vines hang and how far down they
// reach, where the flowers grow, and which screens drop coconuts; the rooms built from them,
// and the check that every screen can be climbed.
#include <array>
#include <span>
#include <string>
#include <vector>

#include "engine/room.h"

namespace coinville::climb {

inline constexpr double hang_offset = 16;           // a climber hangs this far beside a vine
inline constexpr double left_vine_x = 160, right_vine_x = 640;
inline constexpr double left_hang_x = left_vine_x + hang_offset;    // 176, facing left
inline constexpr double right_hang_x = right_vine_x - hang_offset;  // 624, facing right
inline constexpr double top_y = 64, jump_top_y = 73, bottom_y = 328;
inline constexpr double start_x = 656, start_y = 250;  // on the first screen
inline constexpr double entry_y = 300;                 // coming up into a later screen
inline constexpr double clear_hop_y = 180;             // the walk to the exit hops from here
inline constexpr int screens = 6;
inline constexpr int flowers_in_all = 25;  // shown after the slash of the count

inline constexpr const char* fall_room = "climbfall";
// The room of screen 1..6: climb01 .. climb06.
std::string screen_room(int screen);

struct Vine {
  double x;
  double foot;  // the lowest point it hangs down to; it hangs from above the screen
};

struct Flower {
  double x, y;
  bool starts_open;  // the second kind, half a cycle out of step
};

struct Screen {
  std::vector<Vine> vines;  // left to right
  std::vector<Flower> flowers;
  bool coconuts;
};

const std::array<Screen, screens>& course();

// What is wrong with a screen for climbing it: outer vines at 160 and 640 that reach the
// hang places used there, hops between neighbours that the climber's jump spans, flowers on
// the vines. Empty when it can be climbed.
std::vector<std::string> faults_of(const Screen& screen);

// The rooms of the climb, started afresh on every visit: climb01..climb06 and climbfall.
std::vector<engine::RoomDef> climb_rooms();
// The three vines and the keeper's flower on the left of zoo05, over which the start walker
// and the co-worker hop away.
void dress_zoo05(engine::RoomDef& zoo05);

}  // namespace coinville::climb
