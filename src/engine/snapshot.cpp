// The saved game is one JSON document:
//   { "format": "coinville-save", "version": 1, "room": NAME, "view": [X, Y],
//     "instances": [INSTANCE...],                         (the current room, creation order)
//     "stored_rooms": { NAME: { "view": [X, Y], "instances": [INSTANCE...] } },
//     "globals": { NAME: NUMBER }, "random": STATE, "next_id": N, "next_order": N }
// and an INSTANCE is
//   { "kind": NAME, "id": N, "order": N, "vars": { NAME: NUMBER },  (built-ins and own)
//     "sprite": NAME|null, "mask": NAME|null, "blend": [R, G, B, A],
//     "visible": B, "persistent": B, "solid": B }
#include "engine/snapshot.h"

#include <cmath>
#include <cstdint>
#include <exception>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/pending_change.h"
#include "engine/slot_file.h"

namespace engine {

using json = nlohmann::json;

// A whole game read from text but not yet in the world. Decoding fills this instead of the world,
// so a text that fails halfway changes nothing; apply() later moves the parts across.
struct DecodedGame {
  struct Room {
    std::vector<std::unique_ptr<Instance>> instances;
    double view_x = 0, view_y = 0;
  };
  int room = 0;
  Room current;
  std::map<std::string, Room, std::less<>> stored;
  Globals globals;
  Random random;
  InstanceId next_id = 0;
  long next_order = 0;
};

namespace {

constexpr const char* format_tag = "coinville-save";
// 64 * 2^20 = 67,108,864 bytes; read_slot_text() hands it to read_whole_file() as the cap, so a
// huge file is refused before it is parsed.
constexpr size_t max_slot_bytes = size_t(64) << 20;

// ---------------------------------------------------------------- checks while reading

// Thrown by a failed check; decoding turns it into "not a saved game".
struct Invalid : std::exception {};

void require(bool ok) {
  if (!ok) throw Invalid{};
}

// Finding a key in a value that is not an object gives end(), so a wrong type fails like a missing
// key. The reference points into the document and lasts only as long as it.
const json& field(const json& object, const char* key) {
  const auto it = object.find(key);
  require(it != object.end());
  return *it;
}

// Whole numbers pass too, since a double such as 3 may be written without a fraction.
double number(const json& v) {
  require(v.is_number());
  const double d = v.get<double>();
  require(std::isfinite(d));
  return d;
}

// A whole number within lo..hi, both included. A number written with a fraction, such as 1.0, is
// stored as floating point and refused, even when its value is whole.
int64_t integer(const json& v, int64_t lo, int64_t hi) {
  require(v.is_number_integer());
  int64_t s;
  if (v.is_number_unsigned()) {
    const uint64_t u = v.get<uint64_t>();
    // The parser keeps non-negative numbers unsigned. Without this check 9223372036854775808
    // (2^63) would turn negative in the cast and could slip past an upper bound.
    require(u <= uint64_t(std::numeric_limits<int64_t>::max()));
    s = int64_t(u);
  } else {
    s = v.get<int64_t>();
  }
  require(lo <= s && s <= hi);
  return s;
}

bool boolean(const json& v) {
  require(v.is_boolean());
  return v.get<bool>();
}

const std::string& text(const json& v) {
  require(v.is_string());
  return v.get_ref<const std::string&>();
}

// Sets every variable an instance has from the saved ones, all of which must be used.
class VarReader : public VarVisitor {
 public:
  explicit VarReader(const json& vars) : vars_(vars) { require(vars.is_object()); }
  // Called for each variable the instance has; one that the save lacks fails in field(), so none
  // silently keeps its starting value.
  void var(const char* name, double& value) override {
    value = number(field(vars_, name));
    ++used_;
  }
  // Catches the opposite case, saved names the instance does not have: five variables visited
  // against six saved gives 5 != 6, and the load is refused.
  void require_all_used() const { require(used_ == vars_.size()); }

 private:
  const json& vars_;
  size_t used_ = 0;
};

}  // namespace

// ---------------------------------------------------------------- writing

struct SnapshotCodec::Writer {
  const World& world;
  bool readable = true;  // false once something was met that could not be read back

  // The value is handed back even when it is infinite or NaN, so building goes on and encode()
  // checks the flag once at the end. Such a value would be dumped as null, which the Reader's
  // number() refuses.
  json number(double v) {
    readable = readable && std::isfinite(v);
    return v;
  }

  // Pictures are saved by name, so a save does not depend on their ids. null stands for no sprite;
  // for an id out of range it only fills the place, as the cleared flag already discards the
  // document.
  json sprite(SpriteId id) {
    if (id == no_sprite) return nullptr;
    if (id < 0 || id >= world.def_.sprites.size()) {
      readable = false;
      return nullptr;
    }
    return world.def_.sprites.name(id);
  }

  json view(double x, double y) { return json::array({number(x), number(y)}); }

  // The instance is not const because visiting its variables hands out references that a reader
  // may set; the collector here only reads them.
  json instance(Instance& inst) {
    // Collects the variables by name; a name met twice could not be told apart on reading.
    struct Collector : VarVisitor {
      Writer& writer;
      json vars = json::object();
      explicit Collector(Writer& w) : writer(w) {}
      void var(const char* name, double& value) override {
        // emplace() keeps the first value and reports false when the name is already there.
        const bool first_time = vars.emplace(name, writer.number(value)).second;
        writer.readable = writer.readable && first_time;
      }
    } collector(*this);
    // The same visit serves VarReader on loading, so both sides meet the same variable names.
    World::visit_vars(inst, collector);
    const Color b = inst.blend;
    // Each inner pair begins with a string, which makes the library build an object here and not
    // an array of arrays.
    return {{"kind", inst.kind_name()},
            {"id", inst.id_},
            {"order", inst.order_},
            {"vars", std::move(collector.vars)},
            {"sprite", sprite(inst.sprite)},
            {"mask", sprite(inst.mask)},
            {"blend", json::array({b.r, b.g, b.b, b.a})},
            {"visible", inst.visible},
            {"persistent", inst.persistent},
            {"solid", inst.solid}};
  }

  // Keeps the order of the list; Reader::room() appends in the same order, so it survives a save
  // and a load.
  json instances(const std::vector<std::unique_ptr<Instance>>& list) {
    json out = json::array();
    for (const auto& i : list) out.push_back(instance(*i));
    return out;
  }
};

// Builds the whole document from the world through one Writer. An empty string means that nothing
// could be saved; save_slot() turns it into a failure.
std::string SnapshotCodec::encode(const World& world) {
  if (world.room_ < 0 || world.room_ >= world.def_.rooms.size()) return {};  // never started
  Writer w{world};
  json stored = json::object();
  for (const auto& [name, room] : world.stored_)
    stored[name] = {{"view", w.view(room.view_x, room.view_y)},
                    {"instances", w.instances(room.instances)}};
  json globals = json::object();
  for (const auto& [name, value] : world.globals_) globals[name] = w.number(value);
  const json root = {{"format", format_tag},
                     {"version", format_version},
                     {"room", world.room().name},
                     {"view", w.view(world.view_x, world.view_y)},
                     {"instances", w.instances(world.live_)},
                     {"stored_rooms", std::move(stored)},
                     {"globals", std::move(globals)},
                     {"random", world.random_.state()},
                     {"next_id", world.next_id_},
                     {"next_order", world.next_order_}};
  // Has to wait until root is built, since the view and the live instances are written inside it
  // and may still clear the flag.
  if (!w.readable) return {};
  try {
    return root.dump();
  } catch (const json::exception&) {  // a name that is not valid UTF-8
    return {};
  }
}

// ---------------------------------------------------------------- reading

struct SnapshotCodec::Reader {
  World& world;
  DecodedGame& game;
  std::unordered_set<InstanceId> ids;
  std::unordered_set<long> orders;

  // The order matters: the two counters come first because instance() checks ids and orders
  // against them, and the current room comes before the stored ones, which must differ from it.
  void read(const json& root) {
    require(root.is_object());
    require(text(field(root, "format")) == format_tag);
    // With equal bounds only format_version itself passes, so a save of another version is refused
    // whole.
    require(integer(field(root, "version"), format_version, format_version));
    game.next_id =
        InstanceId(integer(field(root, "next_id"), 0, std::numeric_limits<InstanceId>::max()));
    game.next_order = long(integer(field(root, "next_order"), 0, std::numeric_limits<long>::max()));
    game.room = world.def_.rooms.find(text(field(root, "room")));
    require(game.room >= 0);
    // The root carries "view" and "instances" just as a stored room does, so the same function
    // reads both.
    game.current = room(root);
    const json& stored = field(root, "stored_rooms");
    require(stored.is_object());
    for (const auto& [name, saved] : stored.items()) {
      // Only kept rooms are stored, and never the room the game is in.
      const int index = world.def_.rooms.find(name);
      // find() gives -1 for an unknown name, so the index is tested before at() uses it.
      require(index >= 0 && index != game.room && world.def_.rooms.at(index).kept);
      game.stored[name] = room(saved);
    }
    const json& globals = field(root, "globals");
    require(globals.is_object());
    for (const auto& [name, value] : globals.items()) game.globals[name] = number(value);
    require(game.random.set_state(text(field(root, "random"))));
  }

  // Used for the current room and each stored one. The sets of ids and orders belong to the
  // Reader, so a duplicate is caught across rooms as well as within one.
  DecodedGame::Room room(const json& saved) {
    require(saved.is_object());
    DecodedGame::Room r;
    const json& view = field(saved, "view");
    require(view.is_array() && view.size() == 2);
    r.view_x = number(view[0]);
    r.view_y = number(view[1]);
    const json& list = field(saved, "instances");
    require(list.is_array());
    for (const json& i : list) r.instances.push_back(instance(i));
    return r;
  }

  std::unique_ptr<Instance> instance(const json& saved) {
    require(saved.is_object());
    const KindId kind = world.def_.kinds.find(text(field(saved, "kind")));
    const KindInfo* info = world.def_.kinds.info(kind);
    // The kind must be known, must not be a group and must have a function that makes an instance,
    // as make() is called below.
    require(info && !info->group && info->make);
    // Ids stay below the saved counter, so one handed out later from it cannot meet a loaded one:
    // next_id 12 allows 0 to 11, and next_id 0 leaves an empty range that allows no instance.
    const InstanceId id = InstanceId(integer(field(saved, "id"), 0, int64_t(game.next_id) - 1));
    const long order = long(integer(field(saved, "order"), 0, int64_t(game.next_order) - 1));
    require(ids.insert(id).second && orders.insert(order).second);
    std::unique_ptr<Instance> inst = info->make();
    inst->world_ = &world;
    inst->kind_ = kind;
    inst->id_ = id;
    inst->order_ = order;
    VarReader vars(field(saved, "vars"));
    World::visit_vars(*inst, vars);
    vars.require_all_used();
    inst->sprite = sprite(field(saved, "sprite"));
    inst->mask = sprite(field(saved, "mask"));
    const json& blend = field(saved, "blend");
    require(blend.is_array() && blend.size() == 4);
    // The range is checked before the cast, so 256 is refused and does not wrap to 0.
    auto channel = [&](int n) { return uint8_t(integer(blend[size_t(n)], 0, 255)); };
    inst->blend = {channel(0), channel(1), channel(2), channel(3)};
    inst->visible = boolean(field(saved, "visible"));
    inst->persistent = boolean(field(saved, "persistent"));
    inst->solid = boolean(field(saved, "solid"));
    return inst;
  }

  // null is a valid "no sprite", but a name the game does not know fails the load, so the instance
  // does not quietly lose its picture.
  SpriteId sprite(const json& saved) {
    if (saved.is_null()) return no_sprite;
    const SpriteId id = world.def_.sprites.find(text(saved));
    require(id != no_sprite);
    return id;
  }
};

// Gives null for any text that is not a complete save; what was read so far is freed on the way
// out. The world is only looked at, but it is not const because each instance keeps a pointer to
// it.
std::unique_ptr<DecodedGame> SnapshotCodec::decode(World& world, const std::string& text) {
  try {
    const json root = json::parse(text);
    auto game = std::make_unique<DecodedGame>();
    Reader{world, *game}.read(root);
    return game;
  } catch (const std::exception&) {  // not JSON, not ours, or not whole
    return nullptr;
  }
}

void SnapshotCodec::apply(World& world, DecodedGame& game) {
  // The loaded game goes on in the same run: the keys it maps and a notice showing stay.
  world.clear_game();
  // Nothing from here on checks or refuses: read() has already done so. The parts are moved out,
  // so a DecodedGame can be applied only once.
  world.room_ = game.room;
  world.live_ = std::move(game.current.instances);
  // Comes after the move, when live_ already holds the loaded instances.
  world.live_changed();
  world.view_x = game.current.view_x;
  world.view_y = game.current.view_y;
  for (auto& [name, saved] : game.stored) {
    World::StoredRoom& room = world.stored_[name];
    room.instances = std::move(saved.instances);
    room.view_x = saved.view_x;
    room.view_y = saved.view_y;
  }
  world.globals_ = std::move(game.globals);
  world.random_ = game.random;
  // The counters go on from the saved values, which lie above every loaded id and order.
  world.next_id_ = game.next_id;
  world.next_order_ = game.next_order;
}

// Deleting needs the full type, which is defined in this file; code that knows only its name can
// free a game through here.
void SnapshotCodec::release(DecodedGame* game) { delete game; }

// ---------------------------------------------------------------- the world's save slot

std::string World::save_state() const { return SnapshotCodec::encode(*this); }

// Decodes at once but only queues the result: true means the text was good, not that the world has
// changed yet.
bool World::load_state(const std::string& text) {
  std::unique_ptr<DecodedGame> decoded = SnapshotCodec::decode(*this, text);
  // Returns before pending_ is touched, so a bad text leaves a change already asked for in place.
  if (!decoded) return false;
  // A load outranks every other change asked for in the same step.
  pending_ = std::make_unique<PendingChange>();
  pending_->type = PendingChange::Type::load;
  // Ownership passes to the pending change; release() keeps `decoded` from freeing the game as
  // well.
  pending_->loaded.reset(decoded.release());
  return true;
}

SlotResult World::save_slot(std::string_view slot) {
  using Status = SlotResult::Status;
  // Checked before encoding, as the name becomes part of a path.
  if (!plain_slot_name(slot))
    return SlotResult::failed(Status::unwritable, "not a plain slot name: " + std::string(slot));
  const std::string text = save_state();
  if (text.empty())
    return SlotResult::failed(Status::unwritable, "the game holds a value that cannot be saved");
  return write_file_atomically(save_dir_, std::string(slot), text);
}

SlotResult World::read_slot_text(std::string_view slot, std::string& text) const {
  using Status = SlotResult::Status;
  if (!plain_slot_name(slot))
    return SlotResult::failed(Status::unreadable, "not a plain slot name: " + std::string(slot));
  // With no folder, slot_path() would turn slot "a" into "/a", a file at the root of the file
  // system.
  if (save_dir_.empty())
    return SlotResult::failed(Status::unreadable, "no folder is set for saved games");
  return read_whole_file(slot_path(slot), max_slot_bytes, text);
}

// Gives the same path that write_file_atomically() builds from folder and name. It checks nothing
// itself; read_slot_text() tests the name before using it.
std::string World::slot_path(std::string_view slot) const { return save_dir_ + "/" + std::string(slot); }

// For callers that need only the text; the reason for a failure is dropped.
std::optional<std::string> World::read_slot(std::string_view slot) const {
  std::string text;
  if (!read_slot_text(slot, text)) return std::nullopt;
  return text;
}

// A failed read passes its own status on, so a missing slot can be told from an unreadable one; a
// text that reads well but does not decode is `damaged`. Success means the load is queued, as in
// load_state().
SlotResult World::load_slot(std::string_view slot) {
  std::string text;
  if (SlotResult read = read_slot_text(slot, text); !read) return read;
  if (!load_state(text))
    return SlotResult::failed(SlotResult::Status::damaged,
                              slot_path(slot) + " is damaged or not a saved game of this version");
  return {};
}

}  // namespace engine
