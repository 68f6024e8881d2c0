// Walkers sound their footsteps on the frames of their walking or running picture that are
// footfalls, and the pictures have those frames.
#include <ostream>
#include <set>
#include <string>

#include "../core/town_fixture.h"
#include "engine/numbers.h"

namespace footsteps_test {
namespace {

struct Walker {
  const char* room;
  int lead_in;       // steps into the room before the walker is watched
  const char* kind;  // the room's own walker of this kind by then, or one made at (x, y)
  double x, y;
  const char* picture;
  std::set<int> footfalls;
};

void PrintTo(const Walker& v, std::ostream* os) { *os << v.kind; }

class Footsteps : public town_test::Town, public ::testing::WithParamInterface<Walker> {};

// Every frame on which the walker sounded a step while it showed the picture; the step
// handler sees the frame the last step's animation left.
TEST_P(Footsteps, SoundOnEveryNamedFrameAndNoOther) {
  const Walker& w = GetParam();
  open(w.room);
  steps(w.lead_in);
  const engine::KindId kind = world.def().kinds.find(w.kind);
  engine::Instance* walker = world.first(kind);
  if (!walker) walker = create(w.kind, w.x, w.y);
  ASSERT_TRUE(walker->shows(w.picture));
  const engine::InstanceId id = walker->id();
  std::set<int> sounded, shown;
  for (int n = 0; n < 90 && (walker = world.find(id)) && walker->shows(w.picture); ++n) {
    const int frame = int(walker->frame + engine::tolerance);
    const int before = times_played("footstep1_sound");
    steps();
    shown.insert(frame);
    if (times_played("footstep1_sound") > before) sounded.insert(frame);
  }
  EXPECT_EQ(sounded, w.footfalls) << w.kind;
  EXPECT_GT(shown.size(), size_t(*w.footfalls.rbegin())) << w.kind << " never showed every frame";
}

INSTANTIATE_TEST_SUITE_P(
    Walkers, Footsteps,
    ::testing::Values(Walker{"chase", 190, "chasehero_object", 100, 296, "herorunright_sprite", {1, 6}},
                      Walker{"park01", 1, "busman_object", 0, 0, "busmanrun_sprite", {1, 6}},
                      Walker{"park01", 0, "parkman_object", 900, 256, "parkmanrunleft_sprite", {1, 6}},
                      Walker{"park01", 0, "parkman_object", -100, 256, "parkmanrunright_sprite", {1, 6}},
                      Walker{"magic", 0, "magicherostart_object", 400, 400, "herowalkshadowup_sprite", {1, 5}}),
    [](const auto& info) { return std::string(info.param.kind).substr(0, 8) + std::to_string(info.index); });

}  // namespace
}  // namespace footsteps_test
