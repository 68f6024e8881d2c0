#include "core/bus/bus.h"
#include "core/kinds.h"
#include "core/scenery/balloon.h"
#include "core/scenery/football.h"
#include "core/scenery/looping.h"
#include "core/scenery/squirrel.h"
#include "core/scenery_before_clouds.h"
#include "core/talk.h"
#include "core/town_rooms.h"
#include "districts/park/animals/animals.h"
#include "districts/park/art.h"
#include "districts/park/benches/benches.h"
#include "districts/park/bird_maze/maze.h"
#include "districts/park/controllers.h"
#include "districts/park/sprint/course.h"

namespace coinville {

namespace {

// The district's strip, left to right as the room order has it.
const RoomFacts strip[] = {
    {.room = "park09", .anchor = park09control_object::kind_name,
     .walls = {.left = 532}, .clouds = Clouds::make},
    {.room = "park08", .anchor = park08control_object::kind_name, .clouds = Clouds::remove},
    {.room = "park07", .anchor = park07control_object::kind_name, .clouds = Clouds::remove},
    {.room = "park01", .anchor = park01control_object::kind_name, .clouds = Clouds::remove},
    {.room = "park02", .anchor = park02control_object::kind_name, .clouds = Clouds::make},
    {.room = "park03", .anchor = park03control_object::kind_name},
    {.room = "park04", .anchor = park04control_object::kind_name, .clouds = Clouds::make},
    {.room = "park05", .anchor = park05control_object::kind_name, .clouds = Clouds::remove},
    {.room = "park06", .anchor = park06control_object::kind_name,
     .walls = {.right = 356}, .clouds = Clouds::make},
};

// The farmer stands left of the wall of park09, his talk zone where the hero can reach it.
constexpr double farmer_x = 480;
// park07: the fountain in the middle, the woman on its rim left of the middle, the benches
// at either end, where the seated hero is placed.
constexpr double fountain_woman_x = 300, fountain_woman_seated_y = 244, fountain_woman_zone_x = 370;
constexpr double park07_left_bench = 102, park07_right_bench = 702;
// park02: the hero's bench on the left, and on the right the bench man's, 70 px left of his
// talk zone at 576.
constexpr double park02_left_bench = 302, park02_right_bench = 506;

void lay_out_park07(engine::RoomDef& room) {
  room.place<womanfountain_object>(fountain_woman_x, fountain_woman_seated_y);
  room.place<block2_object>(fountain_woman_zone_x, 260);
  room.place<fountain_object>(fountain_object::middle_x, fountain_object::ground_y);
  room.place<benchleft_object>(park07_left_bench, park_bench::bench_y);
  room.place<benchright_object>(park07_right_bench, park_bench::bench_y);
}

void lay_out_park02(engine::RoomDef& room) {
  room.place<benchleft_object>(park02_left_bench, park_bench::bench_y);
  room.place<benchright_object>(park02_right_bench, park_bench::bench_y);
  place_bench_man(room, park02_right_bench);
}

}  // namespace

void define_park(engine::GameDef& def) {
  add_kinds<park09control_object, park07control_object, park01control_object,
            park02control_object, park03control_object, park04control_object, park05control_object,
            park06control_object>(def.kinds);
  add_kinds<busman_object, parkman_object, parkdog_object, womanpie_object, piesmall_object,
            farmer_object, snail1_object, snail2_object, benchleft_object, benchright_object,
            herobench_object, womanfountain_object, fountain_object, fountaindropleft_object,
            fountaindropright_object, fountaincounter_object, parkboy_object>(def.kinds);
  def.kinds.add_group<fountain_drop>();
  def.kinds.add<parkboat_object>().touch<parkboy_object>();
  define_bird_maze(def);
  define_balloon_flight(def);
  define_park_animals(def);
  define_sprint_show(def);
  define_sprint_course(def);
  define_animal_count(def);
  park_art::define_animal_pictures(def);
  park_art::define_people_pictures(def);
  park_art::define_prop_pictures(def);
  add_room_facts(strip);
}

std::vector<engine::RoomDef> park_rooms() {
  std::vector<engine::RoomDef> rooms;
  for (const RoomFacts& f : strip) {
    rooms.push_back(town_room(f, park_art::park_backdrop(f.room)));
    scenery_before_clouds(rooms.back(), Scenery::park);
  }
  place_bus_stop(rooms, "park01");
  // A windy field beyond park09's wall, where the hero cannot go.
  place_windmill(room_named(rooms, "park09"), 170);
  place_kite(room_named(rooms, "park09"), 330);
  room_named(rooms, "park09").place<farmer_object>(farmer_x, 256);
  // The small balloon rises over the bus stop as the bus comes in.
  room_named(rooms, "park01").place<balloonsmall_object>(-30, 200);
  lay_out_park02(room_named(rooms, "park02"));
  place_squirrel(room_named(rooms, "park03"), 150, 640);
  place_football(room_named(rooms, "park05"), 250);
  lay_out_park07(room_named(rooms, "park07"));
  dress_park08(room_named(rooms, "park08"));
  rooms.push_back(chase_room());
  lay_out_park06(room_named(rooms, "park06"));
  rooms.push_back(balloon_room());
  room_named(rooms, "park04").background = park04_backdrop(park_art::park_backdrop("park04"));
  for (engine::RoomDef& room : bird_maze_rooms()) rooms.push_back(std::move(room));
  return rooms;
}

}  // namespace coinville
