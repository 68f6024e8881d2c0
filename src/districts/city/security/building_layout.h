#pragma once
// The security building as data: which hazards guard each of its eleven rooms and where,
// and where the lifts and the terminal stand.
#include <array>
#include <string_view>
#include <vector>

namespace coinville::building {

inline constexpr int floor_count = 10;  // above the lobby
inline constexpr double ground_y = 256;
inline constexpr double right_lift_x = 740, left_lift_x = 64, terminal_x = 740;
inline constexpr double arrival_y = 239;  // the hero walks 17 px down out of the lift
inline constexpr double right_arrival_x = 744, left_arrival_x = 64;
inline constexpr double beam_y = 200, low_beam_y = 262, net_y = 70;
// Where droids turn, and the speeds whose grid their x keeps to.
inline constexpr double droid_right_turn = 670, droid_left_turn = 130;
inline constexpr double slow_droid_speed = 2, fast_droid_speed = 5;

struct hazard {
  std::string_view kind;  // droidright_object, beamvertical1_object, net1_object, ...
  double x;
  double y = ground_y;
};

// Hazards of each room: the lobby is room 0, the top floor 10.
const std::array<std::vector<hazard>, floor_count + 1>& hazards();

// The room of each floor in the room order: elevatorentry, then elevator01 to elevator10.
std::string_view room_name(int floor);

}  // namespace coinville::building
