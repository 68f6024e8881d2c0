#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/image.h"
#include "engine/row_runs.h"

namespace engine {

using SpriteId = int;
inline constexpr SpriteId no_sprite = -1;

struct Box {
  int left = 0, top = 0, right = -1, bottom = -1;  // inclusive; right < left means empty
  bool empty() const { return right < left || bottom < top; }
};

// What a sprite painter returns: the frames (all the same size) and the origin.
struct SpriteFrames {
  std::vector<Image> frames;
  int origin_x = 0, origin_y = 0;
  bool precise = false;  // collide by opaque pixels per frame instead of the box
};

// A built sprite with its collision mask.
struct Sprite {
  std::string name;
  std::vector<Image> frames;
  int width = 0, height = 0;
  int origin_x = 0, origin_y = 0;
  bool precise = false;
  Box box;                                  // opaque pixels over all frames, sprite-local
  std::vector<std::vector<bool>> opaque;    // per frame, only when precise
  std::vector<RowRuns> runs;                // per frame, for drawing (none in hand-made sprites)

  int frame_count() const { return int(frames.size()); }
  size_t bytes() const;  // what its pictures, masks and runs weigh
  // True where frame f is solid at sprite-local pixel (px, py) for collisions.
  bool solid_at(int frame, int px, int py) const;
};

using SpritePainter = std::function<SpriteFrames()>;

// Every sprite of the game by name. Sprites are defined once each at start-up with a
// painter and drawn on first use, then cached; those unused for longest are let go when the
// painted ones weigh more than a budget, and painted again (the same) when next used.
class SpriteBank {
 public:
  // A few rooms' worth of figures and scenery.
  static constexpr size_t default_budget = 16 << 20;

  SpriteId define(std::string name, SpritePainter painter);
  SpriteId find(std::string_view name) const;  // no_sprite when unknown
  // A name the game uses: an unknown one is reported (engine/names.h), then no_sprite.
  SpriteId resolve(std::string_view name) const;
  bool known(std::string_view name) const { return find(name) != no_sprite; }
  const std::string& name(SpriteId id) const;
  // Paints the sprite the first time; collision checks ask many times a step, so the
  // painted case is inline.
  const Sprite& get(SpriteId id) {
    if (id >= 0 && size_t(id) < entries_.size() && entries_[size_t(id)].built) {
      Entry& e = entries_[size_t(id)];
      e.last_visit = visit_;
      return *e.built;
    }
    return paint_and_get(id);
  }
  // A room is entered: first lets go of the sprites unused for longest while the painted
  // ones weigh more than the budget. References to sprites are not kept across this.
  void begin_visit();
  // Paints the sprite now if it is not painted, as if it were used in the next room visit:
  // a picture the player is about to see, so the budget keeps it over what was shown here.
  void paint_ahead(SpriteId id);
  bool painted(SpriteId id) const { return id >= 0 && size_t(id) < entries_.size() && entries_[size_t(id)].built; }
  void set_budget(size_t bytes) { budget_ = bytes; }
  void forget_painted();  // lets go of every painted sprite (benchmarks of painting)
  size_t painted_bytes() const { return painted_bytes_; }
  int frame_count(SpriteId id) { return get(id).frame_count(); }
  int size() const { return int(entries_.size()); }

 private:
  struct Entry {
    std::string name;
    SpritePainter painter;
    std::unique_ptr<Sprite> built;
    uint64_t last_visit = 0;  // the room visit in which it was last used
  };
  const Sprite& paint_and_get(SpriteId id);
  std::vector<Entry> entries_;
  uint64_t visit_ = 0;
  size_t painted_bytes_ = 0, budget_ = default_budget;
  std::unordered_map<std::string, SpriteId> by_name_;
};

}  // namespace engine
