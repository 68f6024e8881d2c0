#include "game/game.h"

#include "arcade/alien_maze/alien_maze.h"
#include "arcade/castle_defence/castle_defence.h"
#include "arcade/hall/controllers.h"
#include "arcade/hall/doors.h"
#include "arcade/platformer/platformer.h"
#include "arcade/road_race/road_race.h"
#include "arcade/shared/arcade_sounds.h"
#include "arcade/robot_flight/robot_flight.h"
#include "core/art/fonts.h"
#include "core/art/hero.h"
#include "core/art/props.h"
#include "core/bed/bed.h"
#include "core/bus/bus.h"
#include "core/clock/clock.h"
#include "core/door.h"
#include "core/ending/ending.h"
#include "core/game_state.h"
#include "core/hero.h"
#include "core/intro/intro.h"
#include "core/room_controller.h"
#include "core/river_fish.h"
#include "core/room_facts.h"
#include "core/scenery/scenery.h"
#include "core/score_lamps.h"
#include "core/shared_sounds.h"
#include "core/splash_drops.h"
#include "core/talk.h"
#include "core/title/title.h"
#include "core/touch/touch_layer.h"
#include "core/town_melody.h"
#include "core/zoo_path/zoo_path.h"
#include "districts/beach/controllers.h"
#include "districts/carnival/controllers.h"
#include "districts/city/controllers.h"
#include "districts/city_challenges/controllers.h"
#include "districts/home/controllers.h"
#include "districts/park/controllers.h"
#include "districts/zoo/controllers.h"
#include "game/paint_ahead.h"
#include "game/room_order.h"

namespace coinville {

namespace {

// A new game as it would stand in any room: the game state with its start values, and
// the hero where a town room expects him.
void new_game(engine::World& world) {
  if (world.count(engine::kind_id<control_object>()) == 0) world.create<control_object>(0, 0);
  const engine::RoomDef& room = world.room();
  if (facts_of_room(room.name) && world.count(engine::kind_id<hero_object>()) == 0)
    world.create<hero_object>(400, 256);
  alien_maze_new_game(world);
}

}  // namespace

void define_game(engine::GameDef& def) {
  art::define_fonts(def);
  art::define_hero_sprites(def);
  art::define_shared_props(def);
  define_shared_sounds(def);
  define_arcade_sounds(def);
  // The first room of the order is where a new game starts: the title screen, then the
  // introduction that leads into the town.
  define_title(def);
  define_intro(def);

  define_game_state(def);
  define_hero(def);
  define_doors(def);
  define_talk_frame(def);  // talk, clouds, coins and the challenge frame
  define_room_controllers(def);
  define_river_fish(def);
  define_splash_drops(def);
  define_score_lamps(def);
  define_home(def);
  define_arcade_halls(def);
  define_platformer(def);
  define_robot_flight(def);
  define_alien_maze(def);
  define_castle_defence(def);
  define_road_race(def);
  define_park(def);
  define_beach(def);
  define_carnival(def);
  define_zoo(def);
  define_city(def);
  define_city_challenges(def);
  define_bus(def);
  define_zoo_path(def);
  define_room_order(def);
  town_melody::define_sounds(def);
  define_clock(def);
  define_scenery(def);
  define_ending(def);  // after the town's rooms: the closing sequence ends the room order
  // They place their things in rooms defined above.
  define_bed(def);
  place_hall_entrances(def);
  define_touch_layer(def);
  define_hero_touches(def);  // last: the hero touches things of every subsystem
  plan_paint_ahead(def);
  def.new_game = new_game;
  def.icon_sprite = "coin_sprite";
}

engine::GameDef& game() {
  static engine::GameDef def = [] {
    engine::GameDef d;
    define_game(d);
    return d;
  }();
  return def;
}

}  // namespace coinville
