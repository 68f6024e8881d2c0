#pragma once
// The wave timeline: for each of the six waves, at which values of the wave clock which
// monsters come on which lanes, and when the two pattern variables change. The table is
// written in the notation of the game's design (see wave_timeline.cpp) and read once.
#include <string_view>
#include <vector>

namespace coinville::wave_timeline {

enum class monster { zombie, red_demon, blue_demon, archer, wizard, swordsman };

struct action {
  enum class op { create, set_archerpattern, set_demonbluepattern } what;
  monster kind = monster::zombie;
  std::vector<int> choices;  // lanes to draw from, or values to draw from
  int only_if_demonblue = -1;  // a creation made only when demonbluepattern has this value
};

struct entry {
  int wave;
  int time;
  std::vector<action> actions;
};

// Every entry, wave by wave in order of time.
const std::vector<entry>& entries();
// The entry of a wave at a time, or null.
const entry* at(int wave, int time);
// The last entry time of a wave: its end waits until the clock has passed it.
int last_time(int wave);

// One cell of the table, such as "d=0/1 B3 (R* if d=0)".
std::vector<action> parse_cell(std::string_view cell);

}  // namespace coinville::wave_timeline
