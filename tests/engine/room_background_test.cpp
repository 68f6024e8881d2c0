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
  engine::SpriteBank sprites;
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
  rooms.paint_one_ahead(sprites);
  EXPECT_EQ(painted, "3");
  rooms.paint_one_ahead(sprites);
  EXPECT_EQ(painted, "35");
  rooms.paint_one_ahead(sprites);  // nothing left
  EXPECT_EQ(painted, "35");
  rooms.background(3);
  rooms.background(5);
  EXPECT_EQ(painted, "35");  // still painted: room 0, shown longest ago, was let go
}

// After a planned room's backdrop come its dear pictures, one a call, those already painted
// skipped; when the room is entered over the budget, they are kept over the pictures the
// room left behind used.
TEST(RoomBackgroundTest, PaintsAPlannedRoomsPicturesAfterItsBackdrop) {
  engine::RoomList rooms;
  engine::SpriteBank sprites;
  std::string painted;
  auto picture = [&painted](char mark) {
    return [&painted, mark] {
      painted += mark;
      return engine::SpriteFrames{.frames = {engine::Image(100, 100)}};
    };
  };
  const engine::SpriteId old = sprites.define("old", picture('o'));
  const engine::SpriteId wheel = sprites.define("wheel", picture('w'));
  sprites.define("tent", picture('t'));
  sprites.define("stage", picture('s'));
  rooms.add({.name = "here"});
  rooms.add({.name = "next",
             .background = [&painted](engine::Image&) { painted += 'b'; },
             .paint_ahead = {"wheel", "tent", "stage"}});
  sprites.get(old);
  const size_t one_picture = sprites.painted_bytes();
  sprites.begin_visit();
  sprites.get(sprites.find("tent"));
  painted.clear();
  rooms.plan_ahead({1});
  for (int call = 0; call < 4; ++call) rooms.paint_one_ahead(sprites);
  EXPECT_EQ(painted, "bws");
  sprites.set_budget(2 * one_picture);
  sprites.begin_visit();  // entering "next": over the budget, the pictures used here go
  EXPECT_FALSE(sprites.painted(old));
  EXPECT_FALSE(sprites.painted(sprites.find("tent")));
  EXPECT_TRUE(sprites.painted(wheel));
  EXPECT_TRUE(sprites.painted(sprites.find("stage")));
}

}  // namespace
