#pragma once
// Full-screen adverts from the platform's advertising service: the set-up keeps one loaded,
// and an advert trigger placed in a room shows it when the hero walks into it.
#include "engine/world.h"

namespace coinville {

// The game-wide flag: 1 while an advert is loaded and not yet shown, else 0.
inline constexpr const char* interstitial_loaded = "interstitial_loaded";

// The advert set-up. It lives for the whole game (made on the title screen, carried from
// room to room), so that it is there whenever a trigger is touched and whenever an advert
// closes: it then asks for the next one.
class pubblicita : public engine::Instance {
  COINVILLE_KIND(pubblicita)

 public:
  pubblicita() {
    persistent = true;
    visible = false;
  }

  void on_create() override;
  void on_step() override;
};

// An advert trigger: touched by the hero, it shows the loaded advert if there is one, and
// goes in any case.
class mostrapubblicita : public engine::Instance {
  COINVILLE_KIND(mostrapubblicita)

 public:
  mostrapubblicita() { visible = false; }

  void on_create() override;
  void on_touch(engine::Instance& hero) override;
};

}  // namespace coinville
