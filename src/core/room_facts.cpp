/*
 * Keeps one program-wide book of room facts, stored by anchor, with a second index that leads from
 * a room's name to its anchor. Room definitions are then built from those facts.
 */
#include "core/room_facts.h"

#include <map>

#include "core/door.h"

namespace coinville {

namespace {

struct FactBook {
  std::map<std::string, RoomFacts, std::less<>> by_anchor;
  std::map<std::string, std::string, std::less<>> anchor_of_room;
};

FactBook& book() {
  static FactBook b;
  return b;
}

}  // namespace

void add_room_facts(RoomFacts facts) {
  FactBook& b = book();
  b.anchor_of_room[facts.room] = facts.anchor;
  // The key is a copy because the same call moves facts away, which could empty its anchor string
  // while the map still needs it.
  const std::string anchor = facts.anchor;
  b.by_anchor.insert_or_assign(anchor, std::move(facts));
}

const RoomFacts* facts_of_anchor(std::string_view anchor) {
  const FactBook& b = book();
  auto it = b.by_anchor.find(anchor);
  // Map entries do not move, so this pointer stays valid when other anchors are added.
  return it == b.by_anchor.end() ? nullptr : &it->second;
}

const RoomFacts* facts_of_room(std::string_view room) {
  const FactBook& b = book();
  auto it = b.anchor_of_room.find(room);
  return it == b.anchor_of_room.end() ? nullptr : facts_of_anchor(it->second);
}

engine::RoomDef town_room(const RoomFacts& facts, engine::BackgroundPainter background) {
  engine::RoomDef room{.name = facts.room, .kept = true, .background = std::move(background)};
  room.placed.push_back({facts.anchor, 0, 0, {}});
  for (const Door& d : facts.doors) room.place<door_object>(d.x, door_y);
  return room;
}

}  // namespace coinville
