// The real game played by a random player: keys held and let go, taps of fire, touches
// anywhere, now and then Escape. Whatever is pressed, the game must not crash, must keep
// its one hero and one game state, keep every position a number, stay in a known room,
// never let the purse fall below nothing, and give back exactly the game it saved.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

#include "core/bed/bed.h"
#include "game/game.h"
#include "core/game_state.h"
#include "core/hero.h"
#include "core/touch/touch_fakes.h"
#include "engine/world.h"

namespace {

using engine::Key;

// The keys the game reads. F11 belongs to the platform; Escape (twice to restart) is
// pressed on its own, rarely.
constexpr Key played_keys[] = {Key::left, Key::right, Key::up, Key::down, Key::fire,
                               Key::space, Key::enter, Key::alt, Key::z, Key::x,
                               Key::e, Key::c, Key::r};

// A player who mostly walks and talks. Every 20 to 150 steps he takes up a new mood:
// walking left or right (a direction held, fire tapped often), standing (fire tapped
// now and then), or fiddling (short taps of the arrows, as in a menu or a choice). In
// every mood he also presses, holds and lets go of any other key, and touches the screen.
class Monkey {
 public:
  Monkey(engine::World& world, unsigned seed, bool debug_keys)
      : world_(world), rng_(seed), debug_keys_(debug_keys) {}

  // The platform's advertising service, when the world has one: it loads adverts, fails
  // to, and closes the one shown, at random moments.
  void answer_adverts(touch_test::FakeAdverts& adverts) { adverts_ = &adverts; }

  // Feeds one step's worth of input, then runs the step.
  void step() {
    change_mood();
    if (mood_ == Mood::fiddle) {
      for (Key k : {Key::left, Key::right, Key::up, Key::down}) tap(k, 0.08);
      tap(Key::fire, 0.03);
    } else {
      tap(Key::fire, mood_ == Mood::stand ? 0.04 : 0.12);
      tap(Key::up, 0.02);
      tap(Key::down, 0.02);
    }
    if (chance(0.05)) toggle(played_keys[pick(std::size(played_keys))]);
    if (chance(0.02)) touch();
    // The first Escape only warns; often he presses it again, soon enough or too late.
    bool escape = chance(escape_chance);
    if (escape) escape_again_in_ = 2 + int(pick(180));
    else if (escape_again_in_ > 0 && --escape_again_in_ == 0) escape = true;
    set_held(Key::escape, escape);
    if (debug_keys_) world_.globals()["debugkeys"] = 1;  // a restart clears the globals
    if (adverts_) answer();
    world_.step();
  }

  static constexpr double escape_chance = 1.0 / 2500;

 private:
  enum class Mood { walk_left, walk_right, stand, fiddle };

  bool chance(double p) { return std::uniform_real_distribution<>(0, 1)(rng_) < p; }
  size_t pick(size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(rng_); }

  void change_mood() {
    if (mood_steps_ > 0) {
      --mood_steps_;
      return;
    }
    mood_steps_ = 20 + int(pick(130));
    constexpr Mood moods[] = {Mood::walk_left, Mood::walk_right, Mood::walk_left,
                              Mood::walk_right, Mood::stand, Mood::fiddle};
    mood_ = moods[pick(std::size(moods))];
    set_held(Key::left, mood_ == Mood::walk_left);
    set_held(Key::right, mood_ == Mood::walk_right);
  }

  void set_held(Key k, bool held) {
    if (held) world_.input().key_down(k);
    else world_.input().key_up(k);
  }

  // A key pressed with chance p; once down, let go with even chance in each later step.
  void tap(Key k, double p) {
    if (chance(p)) world_.input().key_down(k);
    else if (chance(0.5)) world_.input().key_up(k);
  }

  void toggle(Key k) { set_held(k, !world_.input().held(k)); }

  void answer() {
    if (chance(0.01)) adverts_->load(chance(0.8));
    if (adverts_->shown > closed_ && chance(0.05)) {
      adverts_->close();
      ++closed_;
    }
  }

  // One of two fingers put down anywhere on the screen (and a little beyond), moved, or
  // lifted.
  void touch() {
    const double x = std::uniform_real_distribution<>(-20, 820)(rng_);
    const double y = std::uniform_real_distribution<>(-20, 420)(rng_);
    const int finger = int(pick(2));
    bool& down = finger_down_[size_t(finger)];
    if (!down) {
      world_.input().touch_down(finger, x, y);
      down = true;
    } else if (chance(0.5)) {
      world_.input().touch_move(finger, x, y);
    } else {
      world_.input().touch_up(finger);
      down = false;
    }
  }

  engine::World& world_;
  std::mt19937 rng_;
  bool debug_keys_;
  Mood mood_ = Mood::stand;
  int mood_steps_ = 0;
  int escape_again_in_ = 0;  // steps to the second Escape, 0 when none is coming
  bool finger_down_[2] = {};
  touch_test::FakeAdverts* adverts_ = nullptr;
  int closed_ = 0;
};

// What must hold after every step, whatever was pressed (a load from the bed included).
// The game state is made at the end of the introduction and carried everywhere after it
// until a restart goes back to the title: only the title and the introduction lack it.
void check_invariants(engine::World& world, int step) {
  const int room = world.room_index();
  ASSERT_GE(room, 0) << "step " << step;
  ASSERT_LT(room, int(world.def().rooms.size())) << "step " << step;
  const std::string& name = world.room().name;
  const std::string where = "step " + std::to_string(step) + " in " + name;
  ASSERT_LE(world.count(engine::kind_id<coinville::hero_object>()), 1) << where;
  const int states = world.count(engine::kind_id<coinville::control_object>());
  ASSERT_LE(states, 1) << where;
  if (name != "title" && name != "introduction") {
    ASSERT_EQ(states, 1) << where;
  }
  if (const auto* state = static_cast<const coinville::control_object*>(
          world.first(engine::kind_id<coinville::control_object>()))) {
    ASSERT_GE(state->coins, 0) << where;
  }
  for (const auto& inst : world.instances()) {
    ASSERT_FALSE(std::isnan(inst->x)) << inst->kind_name() << " x at " << where;
    ASSERT_FALSE(std::isnan(inst->y)) << inst->kind_name() << " y at " << where;
  }
}

// Plays `steps` random steps, checking the invariants after each; stops early when the
// game asks to end the program. Pixels are drawn in a room's first step and every 32nd
// step, enough to paint every picture shown without paying for every frame. A test may
// look at the game after each step too. Returns the steps played.
int play(engine::World& world, Monkey& monkey, int steps,
         const std::function<void(int step)>& after_step = {}) {
  int room = -1;
  int n = 1;
  for (; n <= steps && !world.ended(); ++n) {
    world.canvas().set_rasterize(world.room_index() != room || n % 32 == 0);
    room = world.room_index();
    monkey.step();
    check_invariants(world, n);
    if (after_step && !::testing::Test::HasFatalFailure()) after_step(n);
    if (::testing::Test::HasFatalFailure()) return n;
  }
  return n - 1;
}

// A fixed seed per room name, the same on every platform.
unsigned seed_of(std::string_view name) {
  unsigned seed = 2166136261u;
  for (char c : name) seed = (seed ^ unsigned(c)) * 16777619u;
  return seed;
}

// Where two saved games first differ, with a little of each around it (a whole saved game
// is too long to read in a failure).
std::string first_difference(const std::string& a, const std::string& b) {
  const size_t at = size_t(std::mismatch(a.begin(), a.end(), b.begin(), b.end()).first - a.begin());
  const size_t from = at < 80 ? 0 : at - 80;
  return " differs at " + std::to_string(at) + ":\n  " + a.substr(from, 160) + "\n  " +
         b.substr(from, 160);
}

// The real game with a save folder of its own, removed afterwards (the random player goes
// to bed and saves, and must never touch the player's own slot), on a touch screen with
// the store and the adverts of the platform faked.
class MonkeyTest : public ::testing::Test {
 protected:
  MonkeyTest()
      : saves(std::filesystem::temp_directory_path() /
              ("coinville_monkey_" + std::to_string(::getpid()) + "_" + test_name())) {
    services.store = &store;
    services.adverts = &adverts;
    services.store_url = "https://coinville.example/store";
    services.touch_pad_visible = true;
    enter(world);
  }
  ~MonkeyTest() override { std::filesystem::remove_all(saves); }

  // Gives a world the test's save folder and services.
  void enter(engine::World& w) {
    w.set_save_dir(saves.string());
    w.services = &services;
  }

  Monkey player(engine::World& w, unsigned seed, bool debug_keys) {
    Monkey monkey(w, seed, debug_keys);
    monkey.answer_adverts(adverts);
    return monkey;
  }

  static std::string test_name() {
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    for (char& c : name)
      if (c == '/') c = '_';
    return name;
  }

  std::filesystem::path saves;
  touch_test::FakeAdverts adverts;
  touch_test::FakeStore store;
  engine::Services services;
  engine::World world{coinville::game(), seed_of(test_name())};
};

struct Seeded : MonkeyTest, ::testing::WithParamInterface<unsigned> {};

TEST_P(Seeded, FromTheTitleThroughTheIntroductionIntoTheTown) {
  world.start();
  Monkey monkey = player(world, GetParam(), false);
  play(world, monkey, 4000);
}

INSTANTIATE_TEST_SUITE_P(Monkey, Seeded, ::testing::Values(1u, 2u, 3u));

// Every district, the house, the diner, the rooms of the challenge hosts and the closing
// sequence.
const char* const start_rooms[] = {
    "home01", "home04", "home07", "home09", "home11", "home12", "house", "diner",
    "arcade", "arcade1", "park01", "park04", "park08", "beach01", "beach03", "beach07",
    "carnival01", "carnival04", "carnival08", "zoo01", "zoo05", "city01", "city06",
    "city10", "dojo", "ending"};

struct InRoom : MonkeyTest, ::testing::WithParamInterface<const char*> {};

TEST_P(InRoom, RandomPlayWithCoinsToSpend) {
  ASSERT_TRUE(world.start_in(GetParam()));
  Monkey monkey = player(world, seed_of(GetParam()), true);
  play(world, monkey, 3000);
}

INSTANTIATE_TEST_SUITE_P(Monkey, InRoom, ::testing::ValuesIn(start_rooms),
                         [](const auto& info) { return std::string(info.param); });

// Saves at random moments of random play, plays on, and loads: the game loaded is the
// game saved, and it plays on. The slot is not the bed's, which the player may save into
// meanwhile.
struct SaveAndLoad : MonkeyTest, ::testing::WithParamInterface<const char*> {};

TEST_P(SaveAndLoad, ALoadRestoresExactlyWhatWasSaved) {
  ASSERT_TRUE(world.start_in(GetParam()));
  Monkey monkey = player(world, seed_of(GetParam()) + 1, true);
  std::mt19937 when(seed_of(GetParam()));
  constexpr const char* slot = "monkey";
  for (int round = 0; round < 6 && !world.ended(); ++round) {
    play(world, monkey, 50 + int(when() % 200));
    if (HasFatalFailure()) return;
    const std::string saved = world.save_state();
    ASSERT_FALSE(saved.empty()) << "round " << round;
    ASSERT_TRUE(world.save_slot(slot)) << "round " << round;
    play(world, monkey, 20 + int(when() % 150));
    if (HasFatalFailure()) return;
    ASSERT_TRUE(world.load_slot(slot)) << "round " << round;
    monkey.step();  // the load replaces the game at the end of this step
    const std::string loaded = world.save_state();
    ASSERT_TRUE(loaded == saved) << "round " << round << " in " << world.room().name
                                 << first_difference(loaded, saved);
  }
}

INSTANTIATE_TEST_SUITE_P(Monkey, SaveAndLoad,
                         ::testing::Values("home04", "house", "diner", "park01", "city10"),
                         [](const auto& info) { return std::string(info.param); });

// The whole slot file, or "" when there is none.
std::string read_slot(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

bool bed_menu_offers_load(engine::World& world) {
  auto* menu = static_cast<coinville::saveloadcontrol_object*>(
      world.first(engine::kind_id<coinville::saveloadcontrol_object>()));
  return menu && menu->saveloadselect == coinville::saveloadcontrol_object::load_choice;
}

// The bed's own save and load, chosen by the random player: many short games, each from
// the hero standing at the bed, all with one save folder, so that one game loads what an
// earlier one saved. Whenever LOAD is chosen with a slot on disk, the game afterwards is
// exactly the one in the slot.
TEST_F(MonkeyTest, TheBedLoadsExactlyWhatWasSaved) {
  const std::filesystem::path slot = saves / coinville::saveloadcontrol_object::slot;
  int saves_made = 0, loads_made = 0;
  std::string on_disk;
  for (unsigned game = 1; game <= 40 && !HasFatalFailure(); ++game) {
    auto bedroom = std::make_unique<engine::World>(coinville::game(), game);
    enter(*bedroom);
    ASSERT_TRUE(bedroom->start_in("house"));
    bedroom->first(engine::kind_id<coinville::hero_object>())->x = 520;
    Monkey monkey = player(*bedroom, game, true);
    bool loading = false;
    play(*bedroom, monkey, 400, [&](int n) {
      const std::string now = read_slot(slot);
      saves_made += now != on_disk;
      on_disk = now;
      // The menu goes when a choice is made, or with the whole game on a restart; an arrow
      // pressed in the same step changes the choice before fire takes it.
      const engine::Input& in = bedroom->input();
      const bool still_load = !in.pressed(engine::Key::left) && !in.pressed(engine::Key::right);
      const bool chosen = bedroom->count(engine::kind_id<coinville::saveloadcontrol_object>()) == 0;
      if (loading && still_load && chosen && bedroom->room().name != "title") {
        ++loads_made;
        const std::string loaded = bedroom->save_state();
        ASSERT_TRUE(loaded == on_disk) << "game " << game << " step " << n
                                       << first_difference(loaded, on_disk);
      }
      loading = bed_menu_offers_load(*bedroom) && !on_disk.empty();
    });
  }
  EXPECT_GT(saves_made, 0);
  EXPECT_GT(loads_made, 0);
}

// The soak: random play begun in every room of the game, the challenges' and the cabinet
// games' own rooms and the title included, for COINVILLE_SOAK_STEPS steps in all (200000
// unless set; a long soak sets a million or more), shared evenly among the rooms. A game
// the player quits is started again in the same room until the room's share is played.
constexpr long default_soak_steps = 200000;

std::vector<std::string> every_room() {
  std::vector<std::string> names;
  const engine::RoomList& rooms = coinville::game().rooms;
  for (int r = 0; r < rooms.size(); ++r) names.push_back(rooms.at(r).name);
  return names;
}

int soak_steps_per_room() {
  long total = default_soak_steps;
  if (const char* set = std::getenv("COINVILLE_SOAK_STEPS")) total = std::atol(set);
  const long rooms = long(every_room().size());
  return int(std::max(1L, (total + rooms - 1) / rooms));
}

struct Soak : MonkeyTest, ::testing::WithParamInterface<std::string> {};

TEST_P(Soak, RandomPlayBegunInEveryRoom) {
  const int steps = soak_steps_per_room();
  int played = 0;
  for (unsigned game = 0; played < steps && !HasFatalFailure(); ++game) {
    auto soaked = std::make_unique<engine::World>(coinville::game(), seed_of(GetParam()) + game);
    enter(*soaked);
    ASSERT_TRUE(soaked->start_in(GetParam()));
    Monkey monkey = player(*soaked, seed_of(GetParam()) ^ (0x50a4u + game), true);
    played += std::max(1, play(*soaked, monkey, steps - played));
  }
}

INSTANTIATE_TEST_SUITE_P(Monkey, Soak, ::testing::ValuesIn(every_room()),
                         [](const auto& info) { return info.param; });

}  // namespace
