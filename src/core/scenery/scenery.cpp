/*
 * Registers the scenery with the game definition: first the kinds, then the pictures and sounds
 * they ask for by name. Kinds that react to no touch are added together; the others are added
 * singly with the kinds they react to.
 */
#include "core/scenery/scenery.h"

#include "core/hero.h"
#include "core/kinds.h"
#include "core/scenery/balloon.h"
#include "core/scenery/barrel.h"
#include "core/scenery/football.h"
#include "core/scenery/frisbee.h"
#include "core/scenery/looping.h"
#include "core/scenery/radio.h"
#include "core/scenery/scenery_art.h"
#include "core/scenery/squirrel.h"

namespace coinville {

void define_scenery(engine::GameDef& def) {
  add_kinds<windmill_object, womandance_object, mandance_object, mankite_object, radio_object,
            music_object, manfootball1_object, manfootball2_object, frisbee_object,
            squirreltree_object, balloonsmall_object>(def.kinds);
  // The kind being added is the one whose on_touch handles the meeting, so the frisbee players
  // list the frisbee and not the reverse.
  def.kinds.add<football_object>().touch<manfootball1_object>().touch<manfootball2_object>();
  def.kinds.add<frisbeeman_object>().touch<frisbee_object>();
  def.kinds.add<frisbeewoman_object>().touch<frisbee_object>();
  def.kinds.add<squirrel_object>().touch<hero_object>().touch<squirreltree_object>();
  def.kinds.add<barrel_object>().touch<hero_object>();  // the hero knocks it over
  define_dancers_and_kite_art(def);
  define_players_art(def);
  define_props_art(def);
  define_squirrel_art(def);
  define_squirrel_sound(def);
  define_barrel_sound(def);
}

}  // namespace coinville
