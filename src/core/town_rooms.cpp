/*
 * Turns tables of room facts into room definitions. A street's backdrop comes from its scenery,
 * its doors and a number worked out from its name; an indoor room's comes from its interior and
 * the places of its doors.
 */
#include "core/town_rooms.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "core/scenery_before_clouds.h"

namespace coinville {

namespace {

std::vector<double> door_places(const RoomFacts& facts) {
  std::vector<double> xs;
  for (const Door& d : facts.doors) xs.push_back(d.x);
  return xs;
}

// The building each street door leads into.
Frontage frontage_of(const Door& d) {
  if (d.to_room == "house") return Frontage::house;
  if (d.to_room == "diner") return Frontage::diner;
  if (d.to_room == "dojo") return Frontage::dojo;
  if (d.to_room.starts_with("arcade")) return Frontage::arcade;
  // Any other target, even an unknown name, gets the zoo gate.
  return Frontage::zoo_gate;
}

std::vector<Entrance> entrances(const RoomFacts& facts) {
  std::vector<Entrance> out;
  for (const Door& d : facts.doors) out.push_back({d.x, frontage_of(d)});
  return out;
}

// The same name gives the same number in every run: "ab" is 97 * 31 + 98 = 3105. Unsigned overflow
// wraps, and the remainder keeps the result in 0..99999.
int variant_of(const std::string& name) {
  unsigned v = 0;
  for (char c : name) v = v * 31 + unsigned(c);
  return int(v % 100000);
}

}  // namespace

void add_room_facts(std::span<const RoomFacts> table) {
  for (const RoomFacts& f : table) add_room_facts(f);
}

std::vector<engine::RoomDef> street_rooms(std::span<const RoomFacts> table, Scenery scenery) {
  std::vector<engine::RoomDef> rooms;
  for (const RoomFacts& f : table) {
    rooms.push_back(town_room(f, street_backdrop(scenery, variant_of(f.room), entrances(f))));
    scenery_before_clouds(rooms.back(), scenery);
  }
  return rooms;
}

engine::RoomDef indoor_room(const RoomFacts& facts, Interior interior) {
  return town_room(facts, indoor_backdrop(interior, door_places(facts)));
}

// The reference points into the caller's vector, so adding or removing rooms can invalidate it. An
// unknown name throws.
engine::RoomDef& room_named(std::vector<engine::RoomDef>& rooms, std::string_view name) {
  auto found = std::ranges::find(rooms, name, &engine::RoomDef::name);
  if (found == rooms.end()) throw std::invalid_argument("no room " + std::string(name));
  return *found;
}

}  // namespace coinville
