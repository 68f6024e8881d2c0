#include "engine/room.h"

namespace engine {

RoomDef& RoomList::add(RoomDef room) {
  by_name_[room.name] = int(rooms_.size());
  rooms_.push_back(std::make_unique<RoomDef>(std::move(room)));
  backgrounds_.emplace_back();
  return *rooms_.back();
}

int RoomList::find(std::string_view name) const {
  auto it = by_name_.find(std::string(name));
  return it == by_name_.end() ? -1 : it->second;
}

const Image& RoomList::background(int index) {
  auto& cached = backgrounds_[size_t(index)];
  if (!cached) {
    const RoomDef& room = at(index);
    cached = std::make_unique<Image>(room.width, room.height, room.clear);
    if (room.background) room.background(*cached);
  }
  return *cached;
}

}  // namespace engine
