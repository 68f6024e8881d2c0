#include "core/coins.h"

// The coin kinds as the hero knows them; their pictures and the bounce come with them.
namespace coinville {

void define_coins(engine::GameDef& def) {
  def.kinds.add_group<coin_base>();
  def.kinds.add<coin_object>();
  def.kinds.add<coinwell_object>();
  def.kinds.add<coinbarrel_object>();
  def.kinds.add<coinsprint_object>();
  def.kinds.add<coinfountain_object>();
  def.kinds.add<cointhrow_object>();
  def.kinds.add<coinseagull_object>();
  def.kinds.add<coindojo_object>();
  def.kinds.add<coinlantern_object>();
  def.kinds.add<coinmagicleft_object>();
  def.kinds.add<coinmagicright_object>();
}

}  // namespace coinville
