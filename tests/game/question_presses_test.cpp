// Fire pressed on every step, with two fire keys in turn, from the moment a host asks its
// question again from the drawing of a line's end: the talk never stands without a line, the
// first press after the pointer stands answers YES, and the talk ends.
#include <ostream>
#include <string>
#include <vector>

#include "../core/town_fixture.h"
#include "engine/numbers.h"
#include "script/script_vars.h"

namespace question_presses_test {
namespace {

struct Setting {
  const char* kind;
  const char* var;
  double value;
};

struct Host {
  const char* room;
  const char* kind;
  double asks_again_at;  // the talk value whose end puts the question again; a line before it
  std::vector<Setting> state;
};

void PrintTo(const Host& v, std::ostream* os) { *os << v.room; }

class QuestionPresses : public town_test::Town, public ::testing::WithParamInterface<Host> {
 protected:
  void set(const Setting& s) {
    engine::Instance* who = world.first(world.def().kinds.find(s.kind));
    ASSERT_TRUE(who) << s.kind;
    ASSERT_TRUE(script::write_var(*who, s.var, {.number = s.value})) << s.kind << "." << s.var;
  }
  double host_var(const char* var) {
    engine::Instance* host = world.first(world.def().kinds.find(GetParam().kind));
    return host ? script::read_var(*host, var)->number : 0;
  }
  bool line_shown() {
    for (const auto& d : world.canvas().records())
      if (d.type == engine::DrawRecord::Type::text && d.y == 362) return true;
    return false;
  }
};

TEST_P(QuestionPresses, NoPressLeavesTheTalkWithoutALine) {
  const Host& h = GetParam();
  start(h.room);
  ASSERT_NE(hero(), nullptr);
  hero()->freeze = 1;
  for (const Setting& s : h.state) set(s);
  set({h.kind, "talk", h.asks_again_at - 1});
  const engine::Key keys[] = {engine::Key::space, engine::Key::z};
  bool answered_yes = false;
  int blank_steps = 0, n = 0;
  for (; n < 400; ++n) {
    down(keys[n % 2]);
    up(keys[(n + 1) % 2]);
    steps();
    if (room() != h.room || !hero() || hero()->freeze != 1) break;
    answered_yes = answered_yes || engine::near(host_var("answer"), 1);
    // The step of a line's end action draws no line; the next one must.
    blank_steps = line_shown() ? 0 : blank_steps + 1;
    ASSERT_LT(blank_steps, 2) << "no line at talk " << host_var("talk") << ", step " << n;
  }
  EXPECT_TRUE(answered_yes);
  EXPECT_LT(n, 400) << "the talk never ended";
}

INSTANTIATE_TEST_SUITE_P(
    Hosts, QuestionPresses,
    ::testing::Values(
        Host{"home07", "home07control_object", 9,
             {{"control_object", "coins", 1}, {"home07control_object", "welltry", 1}}},
        Host{"carnival06", "carnival06control_object", 15, {{"carnival06control_object", "answer", 2}}},
        Host{"carnival08", "carnival08control_object", 14, {{"carnival08control_object", "answer", 2}}},
        Host{"beach02", "beach02control_object", 12, {{"beach02control_object", "answer", 2}}},
        Host{"beach02", "beach02control_object", 12, {{"control_object", "gamediveplus", 2}}},
        Host{"beach03", "beach03control_object", 23, {{"beach03control_object", "answer", 2}}},
        Host{"beach07", "beach07control_object", 12, {{"beach07control_object", "answer", 2}}},
        Host{"zoo05", "zoo05control_object", 39,
             {{"control_object", "climbplay", 1}, {"control_object", "gameclimb", 2}}}),
    [](const auto& info) { return std::string(info.param.room) + "_" + std::to_string(info.index); });

}  // namespace
}  // namespace question_presses_test
