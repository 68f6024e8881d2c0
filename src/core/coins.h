#pragma once
#include "engine/world.h"

namespace coinville {

// Every coin the hero picks up on touch; they differ only in who drops them.
class coin_base : public engine::Instance {
  COINVILLE_KIND(coin_base)
};

class coin_object : public coin_base { COINVILLE_KIND(coin_object) };
class coinwell_object : public coin_base { COINVILLE_KIND(coinwell_object) };
class coinbarrel_object : public coin_base { COINVILLE_KIND(coinbarrel_object) };
class coinsprint_object : public coin_base { COINVILLE_KIND(coinsprint_object) };
class coinfountain_object : public coin_base { COINVILLE_KIND(coinfountain_object) };
class cointhrow_object : public coin_base { COINVILLE_KIND(cointhrow_object) };
class coinseagull_object : public coin_base { COINVILLE_KIND(coinseagull_object) };
class coindojo_object : public coin_base { COINVILLE_KIND(coindojo_object) };
class coinlantern_object : public coin_base { COINVILLE_KIND(coinlantern_object) };
class coinmagicleft_object : public coin_base { COINVILLE_KIND(coinmagicleft_object) };
class coinmagicright_object : public coin_base { COINVILLE_KIND(coinmagicright_object) };

void define_coins(engine::GameDef& def);

}  // namespace coinville
