#include <gtest/gtest.h>

#include <string>

#include "engine/room.h"

namespace {

// Only the most recently shown backgrounds stay painted; one shown again after many
// others is painted anew, and the picture is the same.
TEST(RoomBackgroundTest, KeepsTheRecentlyShownPaintedAndRepaintsTheRest) {
  engine::RoomList rooms;
  int paints = 0;
  const int count = engine::RoomList::painted_backgrounds + 3;
  for (int r = 0; r < count; ++r)
    // Appended rather than "r" + …: GCC 12 at -O3 sees a false overlap in the latter.
    rooms.add({.name = std::string("r").append(std::to_string(r)), .background = [&paints, r](engine::Image& img) {
                 ++paints;
                 img.put(0, 0, engine::Color::rgb(r));
               }});
  for (int r = 0; r < count; ++r) rooms.background(r);
  EXPECT_EQ(paints, count);
  rooms.background(count - 1);  // still painted
  EXPECT_EQ(paints, count);
  EXPECT_EQ(rooms.background(0).at(0, 0), engine::Color::rgb(0));  // dropped, painted again
  EXPECT_EQ(paints, count + 1);
}

// Painting ahead paints the planned rooms one a call, in order, skipping those already
// painted, those without a background and indices outside the list; what was painted ahead
// is kept over what was shown longer ago.
TEST(RoomBackgroundTest, PaintsThePlannedRoomsAheadOneACallAndKeepsThem) {
  engine::RoomList rooms;
  std::string painted;
  for (int r = 0; r < 6; ++r) {
    engine::RoomDef room{.name = std::string("r").append(std::to_string(r))};
    if (r != 4) room.background = [&painted, r](engine::Image&) { painted += char('0' + r); };
    rooms.add(std::move(room));
  }
  rooms.background(0);
  rooms.background(1);
  rooms.background(2);
  painted.clear();
  rooms.plan_ahead({-1, 2, 4, 3, 9, 5});
  rooms.paint_one_ahead();
  EXPECT_EQ(painted, "3");
  rooms.paint_one_ahead();
  EXPECT_EQ(painted, "35");
  rooms.paint_one_ahead();  // nothing left
  EXPECT_EQ(painted, "35");
  rooms.background(3);
  rooms.background(5);
  EXPECT_EQ(painted, "35");  // still painted: room 0, shown longest ago, was let go
}

}  // namespace
