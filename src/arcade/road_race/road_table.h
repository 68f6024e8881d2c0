#pragma once
// The road race's fixed course: 560 entries, one road piece each, run in order by the
// road maker, entry N in step 20N + 2 of the race room. Some entries also place one
// spawn: traffic, a ramp, a water crossing, an ice patch or a train.
#include <span>

namespace coinville::road_table {

// Kinds of road piece; right and left are the driver's, who drives up the screen.
enum road_kind : int {
  wide_straight = 1,
  wide_right = 2,
  wide_left = 3,
  narrow_straight = 4,
  narrow_right = 5,
  narrow_left = 6,
  narrowing = 7,  // wide at its lower end, narrow at its upper end
  widening = 8,   // narrow at its lower end, wide at its upper end
};

enum class spawn {
  none,
  cpu_car,      // in a lane of `lanes`, at y -76
  motorbike,    // the same
  fast_car,     // the same, at the bottom edge
  ramp_three,   // at xcar - 100, xcar or xcar + 100, picked at random
  ramp_single,  // at xcar
  water,        // a crossing whose end pieces are of `lanes`; moves the road by `amount`
  ice,          // at xcar + `amount`
  train,        // runs in `direction` (1 down-right, 2 down-left) from x `amount`
};

enum class width { wide, narrow };

struct entry {
  int number = 0;
  int road = wide_straight;
  spawn what = spawn::none;
  width lanes = width::wide;  // for traffic, and for the end pieces of a water crossing
  double amount = 0;
  int direction = 0;
};

inline constexpr int entry_count = 560;
inline constexpr double piece_y = -116;
inline constexpr double vehicle_y = -76;
inline constexpr double fast_car_y = 400;
inline constexpr double ramp_y = -52;
inline constexpr double ramp_spacing = 100;

// How far a piece of this kind moves the road sideways: +80 on a right bend, -80 on a
// left bend, 0 otherwise.
double bend_shift(int road);

// A lane of traffic (1 to 3 wide, 4 to 6 narrow): where its band starts, relative to the
// road centre, and how wide it is.
struct lane_band {
  double offset;
  double width;
};
lane_band lane(int carposition);

// The whole course, entries 1 to 560 in order.
std::span<const entry> entries();
// The entry numbered `maker`, or null past either end of the table.
const entry* at(double maker);

}  // namespace coinville::road_table
