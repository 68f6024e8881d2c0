/*
 * Builds the home street and the rooms entered from it out of tables of facts. define_home
 * registers kinds and pictures and hands the tables to add_room_facts; home_rooms goes through the
 * same tables to make the room definitions, so a door's position is written once for both. After
 * the general build some rooms get furnishings of their own, and the house, the diner and the
 * waiting tables rooms follow the street.
 */
#include "core/bus/bus.h"
#include "core/clock/clock.h"
#include "core/kinds.h"
#include "core/town_rooms.h"
#include "districts/home/apple_catching/apple_catching.h"
#include "districts/home/art.h"
#include "districts/home/controllers.h"
#include "districts/home/log_river/home11.h"
#include "districts/home/log_river/log_river.h"
#include "districts/home/passers_by.h"
#include "districts/home/pigeon.h"
#include "districts/home/television.h"
#include "districts/home/wishing_well/wishing_well.h"
#include "districts/home/zoo_gate.h"

namespace coinville {

namespace {

// The street, left to right as the room order has it. The doors stand where the
// buildings' doors are drawn: the house and the zoo gate in the middle, the diner's
// door left of its window.
const RoomFacts street[] = {
    {.room = "home11", .anchor = home11control_object::kind_name, .walls = {.left = 252},
     .clouds = Clouds::make},
    {.room = "home10", .anchor = home10control_object::kind_name},
    {.room = "home09", .anchor = home09control_object::kind_name,
     .doors = {{.x = 260, .pulse = Pulse::up, .to_room = "diner",
                .removes = {"windowcustomer1_object", "windowcustomer2_object",
                            "windowcustomer3_object", "windowcustomer4_object"}}},
     .clouds = Clouds::make},
    {.room = "home08", .anchor = home08control_object::kind_name},
    {.room = "home01", .anchor = home01control_object::kind_name,
     .doors = {{.x = 400, .pulse = Pulse::up, .to_room = "house"}},
     .clouds = Clouds::make, .makes_hero = true},
    {.room = "home02", .anchor = home02control_object::kind_name},
    {.room = "home12", .anchor = home12marker_object::kind_name,
     .doors = {{.x = 400, .pulse = Pulse::up, .to_room = "arcade1",
                .open_when = "slidingdoors_object"}},
     .keeps_walk = false},
    {.room = "home03", .anchor = home03control_object::kind_name},
    {.room = "home04", .anchor = home04control_object::kind_name},
    {.room = "home05", .anchor = home05control_object::kind_name},
    {.room = "home06", .anchor = home06control_object::kind_name,
     .doors = {{.x = 400, .pulse = Pulse::up, .walker = "herohomezoo_object"}}},
    {.room = "home07", .anchor = home07control_object::kind_name, .walls = {.right = 304}},
};

// The door leads back to home01, whose own door to the house also stands at x 400. The two entries
// are a pair: a change of x or room name on one side has to be checked against the other.
const RoomFacts house = {
    .room = "house", .anchor = housecontrol_object::kind_name,
    .walls = {.left = 215, .left_press = 270, .right = 530},
    .doors = {{.x = 400, .pulse = Pulse::down, .to_room = "home01", .hands_free = true}},
    .clouds = Clouds::remove, .keeps_walk = false};

// Paired in the same way with home09: both doors stand at x 260, and each has its own list of
// kinds to remove.
const RoomFacts diner = {
    .room = "diner", .anchor = dinercontrol_object::kind_name,
    .walls = {.left = 226, .right = 574},
    .doors = {{.x = 260, .pulse = Pulse::down, .to_room = "home09",
               .removes = {"customermiddle1_object", "customermiddle2_object",
                           "customerright1_object", "customerright2_object"}}},
    .clouds = Clouds::remove, .keeps_walk = false};

}  // namespace

void define_home(engine::GameDef& def) {
  add_kinds<home01control_object, home03control_object, home10control_object,
            housecontrol_object, home12marker_object>(def.kinds);
  define_diner(def);
  define_pigeon(def);
  define_passers_by(def);
  define_zoo_gate(def);
  define_television(def);
  home_art::define_passer_pictures(def);
  home_art::define_animal_pictures(def);
  home_art::define_television_pictures(def);
  add_room_facts(street);
  add_room_facts(house);
  add_room_facts(diner);
  define_apple_catching(def);
  define_wishing_well(def);
  define_log_river(def);
}

std::vector<engine::RoomDef> home_rooms() {
  std::vector<engine::RoomDef> rooms;
  for (const RoomFacts& f : street) {
    std::vector<double> doors;
    // The painter takes its door positions from the table: 400 in home01 puts the hero's house at
    // 305 to 495, and 260 in home09 puts the diner's front at 220 to 580. The gate of home06 is
    // painted at a fixed 352 to 448, so moving that door takes a change in the painter too.
    for (const Door& d : f.doors) doors.push_back(d.x);
    rooms.push_back(town_room(f, home_art::street_backdrop(f.room, doors)));
    // rooms.back() is the room just pushed. It is used at once and no reference is kept, because a
    // later push_back may move the vector's contents.
    if (f.room == "home04") lay_out_home04(rooms.back());
    if (f.room == "home07") lay_out_home07(rooms.back());
    if (f.room == "home11") dress_home11(rooms.back());
  }
  // Comes after the loop, when home03 is already among the rooms.
  place_bus_stop(rooms, "home03");
  engine::RoomDef house_room = indoor_room(house, Interior::house);
  place_clock(house_room);  // the hero's wall clock, above the door
  house_room.place<television_object>(television_object::screen_x, television_object::screen_y);
  rooms.push_back(std::move(house_room));
  rooms.push_back(diner_room(diner));
  for (engine::RoomDef& room : waiting_tables_rooms()) rooms.push_back(std::move(room));
  return rooms;
}

}  // namespace coinville
