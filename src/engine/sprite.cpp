/*
 * Paints sprites on demand, keeps them with their collision masks and drawing runs, and lets the
 * longest unused go when they outweigh the budget. A painter's frames pass through paint(), which
 * derives the size, box, runs and masks once, so that solid_at() only looks them up. The bank
 * keeps a running total of painted bytes and stamps each entry with the visit it was used in;
 * begin_visit() evicts by those stamps and then starts the next visit.
 */
#include "engine/sprite.h"

#include <algorithm>
#include <limits>

#include "engine/named_bank.h"
#include "engine/numbers.h"

namespace engine {
namespace {

// The box of every pixel with any opacity, over all frames: each row is looked at only
// up to its first pixel with any opacity from either end.
Box opaque_box(const std::vector<Image>& frames) {
  // Starts inside out, so the first opaque pixel sets all four sides and a picture without one
  // stays empty.
  Box box{std::numeric_limits<int>::max(), std::numeric_limits<int>::max(), -1, -1};
  for (const Image& frame : frames) {
    const int width = frame.width();
    for (int y = 0; y < frame.height(); ++y) {
      const Color* row = frame.pixels().data() + size_t(y) * size_t(width);
      int left = 0;
      while (left < width && row[left].a == 0) ++left;
      if (left == width) continue;
      // Needs no lower bound, since the pixel at left is known to be opaque. Alphas 0, 0, 5, 0, 9,
      // 0 give left 2 and right 4.
      int right = width - 1;
      while (row[right].a == 0) --right;
      box.left = std::min(box.left, left);
      box.right = std::max(box.right, right);
      box.top = std::min(box.top, y);
      box.bottom = std::max(box.bottom, y);
    }
  }
  return box.empty() ? Box{} : box;
}

// Opacity of one frame over the sprite's width and height (row by row).
std::vector<bool> opaque_bits(const Image& frame, int width, int height) {
  // The mask has the first frame's size, whatever this frame's own: pixels outside a smaller frame
  // count as clear, and those beyond the mask are ignored.
  std::vector<bool> bits(size_t(width) * size_t(height));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) bits[size_t(y) * size_t(width) + size_t(x)] = frame.inside(x, y) && frame.at(x, y).a > 0;
  }
  return bits;
}

std::unique_ptr<Sprite> paint(const std::string& name, const SpritePainter& painter) {
  SpriteFrames painted = painter ? painter() : SpriteFrames{};
  // A sprite always has a frame, so that drawing and collisions never meet an empty one.
  if (painted.frames.empty()) painted.frames.emplace_back(1, 1);
  auto sprite = std::make_unique<Sprite>();
  sprite->name = name;
  sprite->frames = std::move(painted.frames);
  sprite->width = sprite->frames.front().width();
  sprite->height = sprite->frames.front().height();
  sprite->origin_x = painted.origin_x;
  sprite->origin_y = painted.origin_y;
  sprite->precise = painted.precise;
  sprite->box = opaque_box(sprite->frames);
  for (const Image& frame : sprite->frames) sprite->runs.emplace_back(frame);
  if (sprite->precise) {
    for (const Image& frame : sprite->frames) sprite->opaque.push_back(opaque_bits(frame, sprite->width, sprite->height));
  }
  return sprite;
}

}  // namespace

bool Sprite::solid_at(int frame, int px, int py) const {
  // Without precise the frame number plays no part, and an empty box is solid nowhere.
  if (!precise) return px >= box.left && px <= box.right && py >= box.top && py <= box.bottom;
  if (opaque.empty() || px < 0 || py < 0 || px >= width || py >= height) return false;
  const std::vector<bool>& bits = opaque[size_t(wrapped(frame, int(opaque.size())))];
  // Row by row, as opaque_bits() fills it: in a sprite 10 wide, pixel (3, 2) is bit 23.
  size_t at = size_t(py) * size_t(width) + size_t(px);
  return at < bits.size() && bits[at];
}

// Must give the same answer for a sprite when it is added to the bank's total and when it is taken
// off. Mask bits are counted eight to a byte, rounded down.
size_t Sprite::bytes() const {
  size_t total = sizeof(Sprite);
  for (const Image& f : frames) total += f.pixels().size() * sizeof(Color);
  for (const auto& bits : opaque) total += bits.size() / 8;
  for (const RowRuns& r : runs) total += r.bytes();
  return total;
}

SpriteId SpriteBank::define(std::string name, SpritePainter painter) {
  return named_bank::define(entries_, by_name_, std::move(name), std::move(painter), "sprite");
}

SpriteId SpriteBank::find(std::string_view name) const { return named_bank::find(by_name_, name); }

SpriteId SpriteBank::resolve(std::string_view name) const {
  return named_bank::resolve(by_name_, name, "sprite");
}

const std::string& SpriteBank::name(SpriteId id) const { return named_bank::name(entries_, id); }

const Sprite& SpriteBank::paint_and_get(SpriteId id) {
  static const Sprite none;
  return named_bank::get(entries_, id, none, [&](Entry& e) {
    auto painted = paint(e.name, e.painter);
    // Counted once per painting; begin_visit() takes the same weight off when it lets the sprite
    // go.
    painted_bytes_ += painted->bytes();
    e.last_visit = visit_;
    return painted;
  });
}

void SpriteBank::paint_ahead(SpriteId id) {
  if (!named_bank::valid(entries_.size(), id) || painted(id)) return;
  paint_and_get(id);
  // Overwrites the stamp paint_and_get() just set. During visit 5 it becomes 6, so sprites last
  // used in visit 5 or before are let go first.
  entries_[size_t(id)].last_visit = visit_ + 1;
}

// References from get() end here. Names, painters and ids stay, so a later get() paints again.
void SpriteBank::forget_painted() {
  for (Entry& e : entries_) e.built.reset();
  painted_bytes_ = 0;
}

void SpriteBank::begin_visit() {
  if (painted_bytes_ > budget_) {
    // Pointers are sorted rather than the entries, whose positions are the sprite ids.
    std::vector<Entry*> painted;
    for (Entry& e : entries_)
      if (e.built) painted.push_back(&e);
    std::sort(painted.begin(), painted.end(), [](const Entry* a, const Entry* b) { return a->last_visit < b->last_visit; });
    for (Entry* e : painted) {
      // Stops as soon as the rest fits. With a budget of 16 and weights 8, 6 and 7 from oldest to
      // newest, dropping the 8 leaves 13 and the other two stay.
      if (painted_bytes_ <= budget_) break;
      // The weight must be read before the reset destroys the sprite.
      painted_bytes_ -= e->built->bytes();
      e->built.reset();
    }
  }
  ++visit_;
}

}  // namespace engine
