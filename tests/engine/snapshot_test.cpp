// The save slot: a saved game comes back whole and runs on as if never saved; a bad,
// missing or half-written slot, or an unsafe slot name, leaves the running game as it is.
#include "engine/snapshot.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iomanip>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "engine/world.h"

namespace {

using namespace engine;
using json = nlohmann::json;
namespace fs = std::filesystem;

// ---------------------------------------------------------------- a small game

// The game state: travels from room to room and draws a random number on a timer.
class keeper_object : public Instance {
  COINVILLE_KIND(keeper_object)
 public:
  // Both are bound below, so they are saved with the keeper and show up in dump.
  double ticks = 0, roll = 0;
  keeper_object() { persistent = true; }
  void on_create() override { timer[0] = 7; }
  void on_timer(int) override {
    ticks += 1;
    roll = random().integer(1, 1000);
    world().globals()["rolls_total"] += roll;
    // The timer is set again by its own handler, which keeps the draws coming; a load that lost
    // the countdown would shift every later draw.
    timer[0] = 7;
  }
  void bind(VarVisitor& v) override { v("ticks", ticks)("roll", roll); }
};

// An abstract kind, registered only as a group: the walker touches coins through it, and a save
// that names it as an instance's kind is refused.
class coin_base : public Instance {
  COINVILLE_KIND(coin_base)
 public:
  double worth = 0;
  // Not a bound variable: it follows from the class, so restoring the kind restores it.
  virtual double bonus() const = 0;
  void bind(VarVisitor& v) override { v("worth", worth); }
};

class gold_coin : public coin_base {
  COINVILLE_KIND(gold_coin)
 public:
  // Set in the constructor, so a coin has its worth even when on_create is not run for it.
  gold_coin() { worth = 5; }
  void on_create() override {
    set_sprite("coin");
    image_speed = 0.25;
    world().globals()["coins_made"] += 1;  // shows a creation handler run by a load
  }
  double bonus() const override { return 2; }
};

class silver_coin : public coin_base {
  COINVILLE_KIND(silver_coin)
 public:
  double shine = 0;
  silver_coin() { worth = 1; }
  void on_create() override {
    set_sprite("coin");
    image_speed = 0.5;
    blend = Color::bgr(12632256);
  }
  // Makes shine depend on the animation's progress, so a load that lost the current frame would
  // soon differ from the saved game.
  void on_animation_end() override { shine += 1; }
  double bonus() const override { return 1; }
  void bind(VarVisitor& v) override {
    // Without the call to the base, worth would drop out of what is visited for a silver coin.
    coin_base::bind(v);
    v("shine", shine);
  }
};

// Walks to and fro, picks up the coins it touches and drops a new one on a timer.
class walker_object : public Instance {
  COINVILLE_KIND(walker_object)
 public:
  double purse = 0, dropped = 0;
  void on_create() override {
    set_sprite("walker");
    hspeed = 3;
    timer[1] = 20;
  }
  void on_step() override {
    if (x > 760 || x < 40) hspeed = -hspeed;
  }
  void on_timer(int) override {
    // The position comes from the world's own generator, so it is the same in two games only if
    // their random states agree. The coin lies at the walker's height, where it can be met later.
    create<silver_coin>(random().integer(40, 760), y);
    dropped += 1;
    timer[1] = 20;
  }
  void on_touch(Instance& other) override {
    if (auto* coin = other.as<coin_base>()) {
      // A gold coin adds 5 * 2 = 10 and a silver one 1 * 1 = 1.
      purse += coin->worth * coin->bonus();
      coin->destroy();
    }
  }
  void bind(VarVisitor& v) override { v("purse", purse)("dropped", dropped); }
};

SpritePainter block(int width, int height, int frames) {
  // Captures the sizes by copy, since the painter is run after block has returned.
  return [=] {
    SpriteFrames s;
    for (int f = 0; f < frames; ++f)
      s.frames.emplace_back(width, height, Color::bgr(255 * (f + 1)));
    s.origin_x = width / 2;
    s.origin_y = height / 2;
    return s;
  };
}

// Built on the first call and shared by all worlds of these tests, so two worlds differ only by
// seed and by what is done to them.
GameDef& test_game() {
  static GameDef def = [] {
    GameDef d;
    d.kinds.add<keeper_object>();
    d.kinds.add_group<coin_base>();
    d.kinds.add<gold_coin>();
    d.kinds.add<silver_coin>();
    d.kinds.add<walker_object>().touch<coin_base>();
    d.sprites.define("coin", block(6, 6, 2));
    d.sprites.define("walker", block(8, 16, 1));
    d.sprites.define("box", block(10, 10, 1));
    // A kept room is stored when left and comes back as it was; the shop lacks the flag and is not
    // stored.
    RoomDef street{.name = "street", .kept = true};
    street.place<keeper_object>(0, 0).place<walker_object>(100, 200);
    street.place<gold_coin>(300, 200).place<gold_coin>(500, 200);
    d.rooms.add(std::move(street));
    RoomDef shop{.name = "shop"};
    shop.place<silver_coin>(400, 100).place<gold_coin>(420, 100);
    d.rooms.add(std::move(shop));
    RoomDef yard{.name = "yard", .width = 1600, .kept = true, .view = true};
    yard.place<walker_object>(600, 300).place<gold_coin>(700, 300);
    d.rooms.add(std::move(yard));
    return d;
  }();
  return def;
}

// ---------------------------------------------------------------- looking at a game

std::string number_text(double v) {
  // 17 significant digits tell any two different doubles apart, so equal text means equal values.
  std::ostringstream out;
  out << std::setprecision(17) << v;
  return out.str();
}

// The current room with every instance and variable, the globals and the random state.
std::string dump(World& world) {
  // Two worlds count as the same when these texts are equal. Instances are listed in the world's
  // order, so a load that restored them in another order would fail too.
  std::ostringstream out;
  out << "room " << world.room().name << " view " << number_text(world.view_x) << ','
      << number_text(world.view_y) << "\nrandom " << world.random().state() << '\n';
  for (const auto& [name, value] : world.globals())
    out << name << '=' << number_text(value) << '\n';
  // Uses the visitor interface the kinds bind to, so a variable newly added to a bind shows up
  // here without a change.
  struct Lister : VarVisitor {
    std::ostringstream& out;
    explicit Lister(std::ostringstream& o) : out(o) {}
    void var(const char* name, double& value) override {
      out << ' ' << name << '=' << number_text(value);
    }
  } lister(out);
  auto sprite_name = [&](SpriteId id) {
    return id == no_sprite ? "-" : world.def().sprites.name(id);
  };
  for (const auto& i : world.instances()) {
    out << i->kind_name() << " #" << i->id() << " sprite=" << sprite_name(i->sprite)
        << " mask=" << sprite_name(i->mask) << " blend=" << i->blend.to_bgr() << '/'
        << int(i->blend.a) << " visible=" << i->visible << " persistent=" << i->persistent
        << " solid=" << i->solid;
    World::visit_vars(*i, lister);
    out << '\n';
  }
  return out.str();
}

void run(World& world, int steps) {
  for (int n = 0; n < steps; ++n) world.step();
}

// ---------------------------------------------------------------- fixture

class SnapshotTest : public testing::Test {
 protected:
  void SetUp() override {
    const std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
    // The process id and test name keep tests that run at the same time out of each other's
    // folder. The folder is only removed here, not made, so the first save has to create it.
    dir_ = fs::temp_directory_path() /
           ("coinville_snapshot_" + std::to_string(::getpid()) + "_" + name);
    fs::remove_all(dir_);
  }
  void TearDown() override {
    // With an error code, a failed removal does not throw out of the teardown.
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
  }

  std::unique_ptr<World> fresh_world(uint64_t seed) {
    auto world = std::make_unique<World>(test_game(), seed);
    world->set_save_dir(dir_.string());
    world->start();
    return world;
  }

  // A game some way in: the street and the yard stored, the shop current, the keeper
  // carried along, and built-ins that are not the kinds' defaults.
  std::unique_ptr<World> played_world(uint64_t seed) {
    auto world = fresh_world(seed);
    run(*world, 30);
    world->goto_room("yard");
    run(*world, 25);
    // Set while the yard is current, so that it is stored with the yard on leaving; the round trip
    // test looks for this 240 on its return.
    world->view_x = 240;
    world->goto_room("shop");
    run(*world, 12);
    Instance* coin = world->first(kind_id<silver_coin>());
    coin->mask = world->def().sprites.find("box");
    coin->visible = false;
    coin->solid = true;
    // Four different channel values, so a swapped or dropped channel shows.
    coin->blend = Color{1, 2, 3, 4};
    // 0.1 has no exact binary form, so it comes back equal only if enough digits are written.
    world->globals()["chapter"] = 0.1;
    return world;
  }

  // Writes the slot file directly, past save_slot and its checks, to plant damaged or leftover
  // content.
  void write_slot(const std::string& slot, const std::string& text) {
    fs::create_directories(dir_);
    std::ofstream(dir_ / slot, std::ios::binary) << text;
  }

  fs::path dir_;
};

// Runs both worlds alike, step by step, and expects them alike after every step.
void expect_alike_for(World& a, World& b, int steps) {
  for (int n = 0; n < steps; ++n) {
    a.step();
    b.step();
    // Stops at the first differing step, as later ones would differ as well. The assertion leaves
    // only this helper; the calling test goes on.
    ASSERT_EQ(dump(a), dump(b)) << "after step " << n + 1;
  }
}

// ---------------------------------------------------------------- round trip

TEST_F(SnapshotTest, LoadedGameEqualsTheSavedOneAndRunsOnAlike) {
  auto saved = played_world(7);
  ASSERT_TRUE(saved->save_slot("savegame"));
  const std::string at_save = dump(*saved);
  const double ticks_at_save =
      static_cast<keeper_object*>(saved->first(kind_id<keeper_object>()))->ticks;

  // Another seed and a few steps make this game differ from the saved one, so the match below can
  // only come from the load.
  auto loaded = fresh_world(99);
  run(*loaded, 5);
  ASSERT_TRUE(loaded->load_slot("savegame"));
  EXPECT_NE(dump(*loaded), at_save) << "a load takes effect at the end of the step";
  loaded->step();
  EXPECT_EQ(dump(*loaded), at_save);

  // Timers, random numbers, new ids and the stored rooms carry on as in the saved game.
  expect_alike_for(*saved, *loaded, 20);
  saved->goto_room("street");
  loaded->goto_room("street");
  expect_alike_for(*saved, *loaded, 40);
  saved->goto_room("yard");
  loaded->goto_room("yard");
  expect_alike_for(*saved, *loaded, 30);

  EXPECT_EQ(loaded->view_x, 240) << "the yard's view comes back with it";
  auto* keeper = static_cast<keeper_object*>(loaded->first(kind_id<keeper_object>()));
  ASSERT_NE(keeper, nullptr);
  // The keeper goes along through about 90 steps since the load, roughly 12 ticks at one in 7, so
  // 5 leaves a wide margin.
  EXPECT_GT(keeper->ticks, ticks_at_save + 5);
  auto* walker = static_cast<walker_object*>(loaded->first(kind_id<walker_object>()));
  ASSERT_NE(walker, nullptr);
  // The yard's walker lives through about 25 steps before the save and 30 after: 55 passes 20 and
  // 40 but not 60. A walker made anew would pass only 20.
  EXPECT_EQ(walker->dropped, 2) << "one coin before the save, one after: a new walker drops one";
}

TEST_F(SnapshotTest, SavedTextNamesItsFormatAndVersion) {
  auto world = played_world(7);
  const json saved = json::parse(world->save_state());
  EXPECT_EQ(saved["format"], "coinville-save");
  EXPECT_EQ(saved["version"], SnapshotCodec::format_version);
  EXPECT_EQ(saved["room"], "shop");
  // The street and the yard; the current room's instances are saved at the top level instead.
  EXPECT_EQ(saved["stored_rooms"].size(), 2u);
  EXPECT_EQ(saved["instances"].size(), world->instances().size());
}

TEST_F(SnapshotTest, LoadOutranksARoomChangeAskedInTheSameStep) {
  auto saved = played_world(7);
  const std::string text = saved->save_state();
  auto world = fresh_world(3);
  world->goto_room("yard");
  ASSERT_TRUE(world->load_state(text));
  // Asked for again after the load, and followed by a restart, so the load must win over requests
  // made before it and after it.
  world->goto_room("yard");
  world->restart_game();
  world->step();
  EXPECT_EQ(dump(*world), dump(*saved));
}

// ---------------------------------------------------------------- bad slots

class BadSlotTest : public SnapshotTest {
 protected:
  void SetUp() override {
    SnapshotTest::SetUp();
    // Same seed and same steps, so the two start out equal. Only world_ is given bad slots; twin_
    // shows how the game would have gone without them.
    world_ = played_world(7);
    twin_ = played_world(7);
    good_ = world_->save_state();
  }

  // Writes the slot, expects the load refused and the game running on untouched.
  void expect_refused(const std::string& text, const std::string& what) {
    write_slot("bad", text);
    EXPECT_EQ(world_->load_slot("bad").status, SlotResult::Status::damaged) << what;
    // An accepted load would take effect only at the end of a step, so the comparison has to wait
    // for one. Both worlds step, which keeps them level for the next call.
    world_->step();
    twin_->step();
    EXPECT_EQ(dump(*world_), dump(*twin_)) << what;
  }

  std::unique_ptr<World> world_, twin_;
  std::string good_;
};

TEST_F(BadSlotTest, EveryCheckRefusesTheSlot) {
  const std::string stored_room = "street";
  // Each entry spoils one thing in a save that is otherwise good, so the refusal can be traced to
  // that one check. A new rule for the format needs an entry here.
  const std::vector<std::pair<const char*, std::function<void(json&)>>> changes = {
      {"wrong format tag", [](json& j) { j["format"] = "other-save"; }},
      {"newer version", [](json& j) { j["version"] = SnapshotCodec::format_version + 1; }},
      {"version as text", [](json& j) { j["version"] = "1"; }},
      {"unknown kind", [](json& j) { j["instances"][0]["kind"] = "ghost_object"; }},
      {"group as a kind", [](json& j) { j["instances"][0]["kind"] = "coin_base"; }},
      {"unknown kind in a stored room",
       [&](json& j) { j["stored_rooms"][stored_room]["instances"][0]["kind"] = "ghost_object"; }},
      {"unknown room", [](json& j) { j["room"] = "moon"; }},
      {"unknown stored room",
       [&](json& j) { j["stored_rooms"]["moon"] = j["stored_rooms"][stored_room]; }},
      {"fresh room stored",
       [&](json& j) { j["stored_rooms"]["shop"] = j["stored_rooms"][stored_room]; }},
      {"current room stored", [&](json& j) { j["room"] = stored_room; }},
      {"unknown sprite", [](json& j) { j["instances"][1]["sprite"] = "ghost"; }},
      {"unknown mask", [](json& j) { j["instances"][1]["mask"] = "ghost"; }},
      {"sprite as a number", [](json& j) { j["instances"][1]["sprite"] = 3; }},
      {"unknown variable", [](json& j) { j["instances"][0]["vars"]["ghost"] = 1; }},
      {"missing variable", [](json& j) { j["instances"][0]["vars"].erase("timer3"); }},
      {"variable as text", [](json& j) { j["instances"][0]["vars"]["x"] = "12"; }},
      {"variable as null", [](json& j) { j["instances"][0]["vars"]["ticks"] = nullptr; }},
      {"id twice", [](json& j) { j["instances"][1]["id"] = j["instances"][0]["id"]; }},
      {"id twice across rooms",
       [&](json& j) {
         // Ids must differ across the current room and all stored rooms together, not just within
         // one room.
         j["stored_rooms"][stored_room]["instances"][0]["id"] = j["instances"][0]["id"];
       }},
      {"order twice", [](json& j) { j["instances"][1]["order"] = j["instances"][0]["order"]; }},
      {"id not below the next id", [](json& j) { j["next_id"] = j["instances"][0]["id"]; }},
      {"fractional id", [](json& j) { j["instances"][0]["id"] = 100001.5; }},
      {"negative next order", [](json& j) { j["next_order"] = -1; }},
      {"blend channel too large", [](json& j) { j["instances"][0]["blend"][0] = 256; }},
      {"blend too short", [](json& j) { j["instances"][0]["blend"].erase(3); }},
      {"flag as a number", [](json& j) { j["instances"][0]["visible"] = 1; }},
      {"all-zero random state", [](json& j) { j["random"] = "0 0 0 0"; }},
      {"random state as a number", [](json& j) { j["random"] = 5; }},
      {"global as a flag", [](json& j) { j["globals"]["chapter"] = true; }},
      {"no globals", [](json& j) { j.erase("globals"); }},
      {"view of one number", [](json& j) { j["view"] = json::array({1}); }},
      {"instances not a list", [](json& j) { j["instances"] = json::object(); }},
      {"not an object", [](json& j) { j = json::array({j}); }},
  };
  for (const auto& [what, change] : changes) {
    // Parsed afresh for each entry, so that changes do not add up.
    json j = json::parse(good_);
    change(j);
    expect_refused(j.dump(), what);
  }
}

TEST_F(BadSlotTest, TextThatIsNotAWholeSaveIsRefused) {
  const std::string x_value = "\"x\":";
  const size_t at = good_.find(x_value) + x_value.size();
  const size_t end = good_.find_first_of(",}", at);
  // Splices raw text into the save, because the JSON library would write a not-a-number or
  // infinite value as null and the cases below need the literal spelling.
  auto with_x = [&](const std::string& value) {
    return good_.substr(0, at) + value + good_.substr(end);
  };
  ASSERT_EQ(with_x("1.5").size(), good_.size() - (end - at) + 3) << "the x value was found";
  const std::pair<const char*, std::string> texts[] = {
      {"empty", ""},
      {"truncated", good_.substr(0, good_.size() / 2)},
      {"last byte missing", good_.substr(0, good_.size() - 1)},
      {"trailing text", good_ + "x"},
      {"NaN", with_x("NaN")},
      {"infinity by overflow", with_x("1e999")},
      {"negative infinity by overflow", with_x("-1e999")},
      {"not JSON", "savegame"},
      {"invalid UTF-8", good_.substr(0, 20) + "\xff\xfe" + good_.substr(20)},
  };
  for (const auto& [what, text] : texts) expect_refused(text, what);
}

// A missing slot is told apart from one that cannot be read; either way the reason names
// the slot's path.
TEST_F(BadSlotTest, MissingOversizedOrNonFileSlotIsRefused) {
  using Status = SlotResult::Status;
  // Expects a given status rather than just a failure, since a caller can tell a slot that was
  // never saved from one that cannot be read.
  auto expect_refused_as = [&](const char* slot, Status status) {
    const SlotResult result = world_->load_slot(slot);
    EXPECT_EQ(result.status, status) << slot;
    EXPECT_NE(result.reason.find((dir_ / slot).string()), std::string::npos) << result.reason;
  };
  expect_refused_as("never_saved", Status::missing);
  write_slot("huge", "");
  // Grows the file to one byte over 64 MiB without writing its content from here; it is refused as
  // unreadable, not as damaged text.
  fs::resize_file(dir_ / "huge", (size_t(64) << 20) + 1);
  expect_refused_as("huge", Status::unreadable);
  fs::create_directories(dir_ / "folder");
  expect_refused_as("folder", Status::unreadable);
  ASSERT_EQ(::mkfifo((dir_ / "pipe").c_str(), 0600), 0);
  expect_refused_as("pipe", Status::unreadable);  // at once, not waiting on the pipe
  world_->step();
  twin_->step();
  EXPECT_EQ(dump(*world_), dump(*twin_));
}

// A byte changed anywhere is either refused or, if the text still reads as a valid save,
// loads and runs; neither ever crashes.
TEST_F(BadSlotTest, ChangedBytesNeverCrash) {
  Random pick(11);
  int refused = 0, loaded = 0;
  for (size_t at = 0; at < good_.size(); ++at) {
    std::string text = good_;
    // The mask is at least 1, so the byte does change at each position; the fixed seed makes a
    // failure repeatable.
    text[at] = char(text[at] ^ pick.integer(1, 255));
    if (world_->load_state(text)) {
      ++loaded;
      // The first step ends with the load taking effect, so the other two run the changed game.
      run(*world_, 3);
    } else {
      ++refused;
    }
  }
  // Both counts must be above zero, or one of the two outcomes was not tried at all.
  EXPECT_GT(refused, 0);
  EXPECT_GT(loaded, 0);
  EXPECT_FALSE(world_->save_state().empty());
}

// ---------------------------------------------------------------- writing the slot

TEST_F(SnapshotTest, InterruptedOrFailedWritesKeepTheOldSlot) {
  auto world = played_world(7);
  ASSERT_TRUE(world->save_slot("savegame"));
  const std::string at_save = dump(*world);
  // A second world reads the slot, so checking it does not disturb the game that goes on saving.
  auto reader = fresh_world(5);
  auto expect_slot_holds_old_game = [&](const char* what) {
    ASSERT_TRUE(reader->load_slot("savegame")) << what;
    reader->step();
    EXPECT_EQ(dump(*reader), at_save) << what;
  };

  // A save cut off before its rename leaves a stale temporary file.
  write_slot("savegame.tmp", "{\"format\": \"coinv");
  expect_slot_holds_old_game("stale temporary file");

  // The temporary name taken by a folder: the save fails, the old slot stays.
  fs::remove(dir_ / "savegame.tmp");
  fs::create_directories(dir_ / "savegame.tmp");
  // Moves the game on from what the slot holds, so a slot overwritten by the failing save would be
  // noticed.
  run(*world, 10);
  EXPECT_FALSE(world->save_slot("savegame"));
  expect_slot_holds_old_game("temporary name taken");

  // A game holding a number that cannot be read back is not written over a good slot.
  fs::remove(dir_ / "savegame.tmp");
  // JSON has no number for this value or for infinity, so a save holding either could not be
  // loaded again.
  world->globals()["broken"] = std::numeric_limits<double>::quiet_NaN();
  EXPECT_FALSE(world->save_slot("savegame"));
  expect_slot_holds_old_game("not-a-number in the game");
  world->globals()["broken"] = std::numeric_limits<double>::infinity();
  EXPECT_FALSE(world->save_slot("savegame"));
  expect_slot_holds_old_game("infinity in the game");

  // A stale temporary file does not stop the next save, and none is left behind.
  world->globals().erase("broken");
  write_slot("savegame.tmp", "half");
  ASSERT_TRUE(world->save_slot("savegame"));
  EXPECT_FALSE(fs::exists(dir_ / "savegame.tmp"));
  ASSERT_TRUE(reader->load_slot("savegame"));
  reader->step();
  // Compared with the game as it is now, not with at_save: this time the slot must have been
  // replaced.
  EXPECT_EQ(dump(*reader), dump(*world));
}

TEST_F(SnapshotTest, SaveDirectoryIsMadeWhenMissingAndAFileInItsPlaceFails) {
  auto world = played_world(7);
  world->set_save_dir((dir_ / "deeper" / "still").string());
  EXPECT_TRUE(world->save_slot("savegame"));
  EXPECT_TRUE(fs::is_regular_file(dir_ / "deeper" / "still" / "savegame"));
  write_slot("a_file", "x");
  // The save folder is a plain file here, and next a path below that file, so it can be neither
  // used nor created.
  world->set_save_dir((dir_ / "a_file").string());
  EXPECT_FALSE(world->save_slot("savegame"));
  world->set_save_dir((dir_ / "a_file" / "below").string());
  EXPECT_FALSE(world->save_slot("savegame"));
  // With no save folder set, saving and loading both fail.
  world->set_save_dir("");
  EXPECT_FALSE(world->save_slot("savegame"));
  EXPECT_FALSE(world->load_slot("savegame"));
}

TEST_F(SnapshotTest, OnlyPlainSlotNamesAreUsed) {
  auto world = played_world(7);
  // One level down, so that a name like "../escape" would land in dir_, where the count below
  // finds it.
  fs::create_directories(dir_ / "inner");
  world->set_save_dir((dir_ / "inner").string());
  // Besides paths and odd characters, this has a name ending in .tmp, the ending used for
  // temporary files, a name with a zero byte, kept by giving its length, and one of 65 characters,
  // one over the longest accepted below.
  const std::string unsafe[] = {"",
                                ".",
                                "..",
                                "../escape",
                                "a/b",
                                "/tmp/slot",
                                "slot.tmp",
                                "two words",
                                "line\n",
                                std::string("a\0b", 3),
                                std::string(65, 'a')};
  for (const std::string& name : unsafe) {
    EXPECT_FALSE(world->save_slot(name)) << name;
    EXPECT_FALSE(world->load_slot(name)) << name;
  }
  // Nothing was written inside the save folder, and the next check finds nothing beside it: dir_
  // still holds only inner.
  EXPECT_TRUE(fs::is_empty(dir_ / "inner"));
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
  // The accepted side of the rule: capitals, digits, underscore and dash, and a length of exactly
  // 64.
  for (const std::string& name : {std::string("Slot_1-b"), std::string(64, 'z')}) {
    EXPECT_TRUE(world->save_slot(name)) << name;
    EXPECT_TRUE(world->load_slot(name)) << name;
  }
}

}  // namespace
