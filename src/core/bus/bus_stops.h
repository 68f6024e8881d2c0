#pragma once
// The five bus stops of the town in the order of the destination map: `destination` of
// the game state counts them from 1.
#include <span>
#include <string_view>

namespace coinville {

struct BusStop {
  std::string_view room;  // the street room where the bus stops
  double map_x;           // the stop's place on the map, on the line at map_y
};

inline constexpr BusStop bus_stops[] = {
    {"home03", 112}, {"beach01", 256}, {"carnival01", 400}, {"city01", 544}, {"park01", 688},
};
inline constexpr double bus_map_y = 200;

// The stop of a destination; 0 (no ride yet) and anything unknown give the first stop.
const BusStop& bus_stop(double destination);
// The destination whose stop stands at map x `x`; 0 where none does.
double destination_at(double x);

}  // namespace coinville
