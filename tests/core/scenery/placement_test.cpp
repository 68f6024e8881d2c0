/*
 * Opens the real street rooms and checks that each listed piece was placed there exactly once, at
 * a greater depth than the hero, so that he is drawn in front of it.
 */
#include "scenery_fixture.h"

namespace scenery_test {
namespace {

TEST_F(Scenery, EveryPieceStandsInItsStreetRoomBehindThePeopleWhoWalkThere) {
  struct Case {
    const char* room;
    const char* kind;
  };
  const Case cases[] = {
      {"park09", "windmill_object"},      {"park09", "mankite_object"},
      {"park01", "balloonsmall_object"},  {"park03", "squirrel_object"},
      {"park03", "squirreltree_object"},  {"park05", "manfootball1_object"},
      {"park05", "manfootball2_object"},  {"park05", "football_object"},
      {"beach04", "mandance_object"},     {"beach04", "womandance_object"},
      {"beach04", "radio_object"},        {"beach06", "frisbeeman_object"},
      {"beach06", "frisbeewoman_object"}, {"carnival05", "barrel_object"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.room) + " " + c.kind);
    start(c.room);
    const engine::KindId kind = world.def().kinds.find(c.kind);
    // This must stop the test rather than just report: with no such piece, first() below would
    // give nothing to read a depth from.
    ASSERT_EQ(world.count(kind), 1);
    EXPECT_GT(world.first(kind)->depth, hero()->depth);
  }
}

}  // namespace
}  // namespace scenery_test
