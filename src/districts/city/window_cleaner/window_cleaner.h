#pragma once
// The window cleaner of city09: a man on a cleaning platform on the front of the office block,
// who cleans its windows at two heights in three columns, rising out of sight to change
// column, and at last rises out of sight for good. One fixed program, run once.
#include "engine/world.h"

namespace coinville {

class windowcleaner_object : public engine::Instance {
  COINVILLE_KIND(windowcleaner_object)

 public:
  double cleanermove = 0;  // the state of his program, 0 to 34

  windowcleaner_object() { depth = 31; }
  void on_create() override;
  void on_timer(int n) override;
  void bind(engine::VarVisitor& v) override;
};

// The platform, its cables and back rail behind him: frame 0 at rest, 1 travelling.
class windowelevator_object : public engine::Instance {
  COINVILLE_KIND(windowelevator_object)

 public:
  windowelevator_object() { depth = 32; }
  void on_create() override;
};

// The platform's floor and front rail, in front of his legs; moved by the cleaner.
class windowelevatorfloor_object : public engine::Instance {
  COINVILLE_KIND(windowelevatorfloor_object)

 public:
  windowelevatorfloor_object() { depth = 30; }
  void on_create() override;
};

// One step of the program: a shift of the cleaner alone, his pose, the platform's picture and
// travel, and the wait before the next step (negative: a random wait of 300 to 500).
struct cleaner_move {
  enum class look { keep, turn, clean_right, clean_left, stand_right, stand_left, gone };
  enum class travel { keep, down, up, stop, next_column };
  double dx = 0, dy = 0;
  look pose = look::keep;
  double turn_from = 0;
  int platform_frame = -1;  // -1 keeps it
  travel motion = travel::keep;
  double wait = 0;
};
inline constexpr double random_wait = -1;
inline constexpr int cleaner_moves = 35;
extern const cleaner_move cleaner_program[cleaner_moves];

void define_window_cleaner(engine::GameDef& def);
void define_window_cleaner_pictures(engine::GameDef& def);
void paint_office_block(engine::Image& img);
// The office block's front in the picture, and the cleaner, his platform and its floor.
void lay_out_city09(engine::RoomDef& city09);

}  // namespace coinville
