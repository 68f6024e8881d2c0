#include "engine/sprite.h"

#include <algorithm>
#include <limits>

#include "engine/named_bank.h"
#include "engine/numbers.h"

namespace engine {
namespace {

// The box of every pixel with any opacity, over all frames.
Box opaque_box(const std::vector<Image>& frames) {
  Box box{std::numeric_limits<int>::max(), std::numeric_limits<int>::max(), -1, -1};
  for (const Image& frame : frames) {
    for (int y = 0; y < frame.height(); ++y) {
      for (int x = 0; x < frame.width(); ++x) {
        if (frame.at(x, y).a == 0) continue;
        box.left = std::min(box.left, x);
        box.top = std::min(box.top, y);
        box.right = std::max(box.right, x);
        box.bottom = std::max(box.bottom, y);
      }
    }
  }
  return box.empty() ? Box{} : box;
}

// Opacity of one frame over the sprite's width and height (row by row).
std::vector<bool> opaque_bits(const Image& frame, int width, int height) {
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
  if (sprite->precise) {
    for (const Image& frame : sprite->frames) sprite->opaque.push_back(opaque_bits(frame, sprite->width, sprite->height));
  }
  return sprite;
}

}  // namespace

bool Sprite::solid_at(int frame, int px, int py) const {
  if (!precise) return px >= box.left && px <= box.right && py >= box.top && py <= box.bottom;
  if (opaque.empty() || px < 0 || py < 0 || px >= width || py >= height) return false;
  const std::vector<bool>& bits = opaque[size_t(wrapped(frame, int(opaque.size())))];
  size_t at = size_t(py) * size_t(width) + size_t(px);
  return at < bits.size() && bits[at];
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
  return named_bank::get(entries_, id, none, [](const Entry& e) { return paint(e.name, e.painter); });
}

}  // namespace engine
