/*
 * Enters the platformer's groups, object kinds, pictures and sounds in the game definition, and
 * names which kinds answer a touch by which others.
 */
#include "arcade/platformer/platformer.h"

#include "arcade/platformer/platformer_art.h"
#include "core/kinds.h"

namespace coinville {

void define_platformer(engine::GameDef& def) {
  // A group lets one touch entry stand for all its kinds: obj_solid covers walls, crumbling blocks
  // and both lifts.
  def.kinds.add_group<obj_solid>();
  def.kinds.add_group<obj_hazard>();
  add_fixed_kinds<obj_wall, obj_walltemp, obj_turn>(def.kinds);
  add_kinds<obj_attractcontrol, obj_logocontrol, obj_titlecontrol, obj_gameover, border_object,
            obj_ancientlandtext, obj_victorytext, obj_playerstatic, obj_cloud, obj_lifthoriz,
            obj_liftvert, obj_bat, obj_spike1,
            obj_spikefalling, obj_spikecontrol, obj_playerdead, obj_playerfrozen, obj_gamecontrol,
            obj_timer>(def.kinds);
  def.kinds.add<obj_player>().touch<obj_solid>().touch<obj_hazard>();
  def.kinds.add<obj_bear>().touch<obj_solid>();
  def.kinds.add<obj_goblin>().touch<obj_solid>();
  def.kinds.add<obj_ogre>().touch<obj_solid>();
  def.kinds.add<obj_skeleton>().touch<obj_solid>();
  def.kinds.add<obj_fireball>().touch<obj_solid>();
  // The pickups name obj_player alone, so their on_touch need not check what touched them. The
  // dead and frozen forms do not derive from obj_player and so collect nothing.
  def.kinds.add<obj_diamond>().touch<obj_player>();
  def.kinds.add<obj_1up>().touch<obj_player>();
  def.kinds.add<obj_amulet>().touch<obj_player>();
  def.kinds.add<obj_goal>().touch<obj_player>();
  platformer_art::define_pictures(def);
  platformer_art::define_sounds(def);
}

}  // namespace coinville
