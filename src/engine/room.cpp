/*
 * Keeps the rooms in the order they are added and paints their backdrops on demand. A background,
 * its runs and its front layer are made and dropped together, so the three getters go through
 * backdrop(), which also stamps the room as just shown. Painting ahead fills the same small cache.
 */
#include "engine/room.h"

namespace engine {

RoomDef& RoomList::add(RoomDef room) {
  // Taken before the push, the size is the new room's index; a repeated name leads find() to the
  // later room.
  by_name_[room.name] = int(rooms_.size());
  rooms_.push_back(std::make_unique<RoomDef>(std::move(room)));
  backgrounds_.emplace_back();
  last_shown_.push_back(0);
  return *rooms_.back();
}

int RoomList::find(std::string_view name) const {
  auto it = by_name_.find(std::string(name));
  return it == by_name_.end() ? -1 : it->second;
}

void RoomList::drop_unseen_background() {
  int painted = 0, oldest = -1;
  for (size_t i = 0; i < backgrounds_.size(); ++i) {
    if (!backgrounds_[i]) continue;
    ++painted;
    if (oldest < 0 || last_shown_[i] < last_shown_[size_t(oldest)]) oldest = int(i);
  }
  // Runs before the new backdrop is stored: with four painted, the one shown longest ago goes and
  // the new one makes four again.
  if (painted >= painted_backgrounds) backgrounds_[size_t(oldest)].reset();
}

const RoomList::Backdrop& RoomList::backdrop(int index) {
  auto& cached = backgrounds_[size_t(index)];
  last_shown_[size_t(index)] = ++shows_;
  if (!cached) {
    drop_unseen_background();
    const RoomDef& room = at(index);
    Image painted(room.width, room.height, room.clear);
    if (room.background) room.background(painted);
    Image front = room.front_layer ? room.front_layer(painted) : Image{};
    // The runs, like the front layer, are read from the picture before it is moved away below.
    RowRuns runs(painted);
    cached = std::make_unique<Backdrop>(Backdrop{std::move(painted), std::move(front), std::move(runs)});
  }
  return *cached;
}

void RoomList::paint_one_ahead(SpriteBank& sprites) {
  while (!ahead_.empty()) {
    const int index = ahead_.front();
    if (index >= 0 && index < size()) {
      if (at(index).background && !backgrounds_[size_t(index)]) {
        backdrop(index);
        return;
      }
      for (const std::string& name : at(index).paint_ahead) {
        const SpriteId sprite = sprites.resolve(name);
        if (sprite != no_sprite && !sprites.painted(sprite)) {
          sprites.paint_ahead(sprite);
          return;
        }
      }
    }
    // Reached only when this room has nothing left to paint; a call that paints returns earlier
    // and keeps the room in front.
    ahead_.erase(ahead_.begin());
  }
}

void RoomList::forget_painted() {
  for (auto& painted : backgrounds_) painted.reset();
}

const RowRuns& RoomList::background_runs(int index) { return backdrop(index).runs; }

const Image& RoomList::background(int index) { return backdrop(index).background; }

const Image& RoomList::front_layer(int index) { return backdrop(index).front_layer; }

}  // namespace engine
