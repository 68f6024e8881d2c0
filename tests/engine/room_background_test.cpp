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

}  // namespace
