#pragma once
// What the four cabinet video games share, each game configuring it with its own texts,
// sounds and rooms:
// - arcade_banner: a one-line banner in `game_font` centred at (400,180) that blinks as the
//   town's "GET  READY" does (nothing for 4 steps, then red and yellow by turns every 4
//   steps), with a sound of its own when it is made, and removed after 150 steps unless the
//   game's banner does something else then;
// - clear_town_actors: a game's title room takes the hero and the clouds away (the hall
//   makes a new hero when the game comes back to it);
// - a won game ends in the halls' all_games_won_check (arcade/shared/arcade_games.h), which
//   leads to the arcade owner's speech or back to the hall;
// - back_to_hall: the way back to the first hall after a game over;
// - leave_for_hall: every way of a cabinet game back into a hall or on to the owner's
//   speech (the two above and the platformer's end) goes through it, and it stops every
//   looping sound, so that no tune or engine hum of the game goes on in the town.
#include <string_view>

#include "engine/world.h"

namespace coinville {

class arcade_banner : public engine::Instance {
 public:
  double getreadycolor = 0;  // the blink phase: 0 nothing drawn, 1 red, 2 yellow

  void on_create() override;
  void on_timer(int n) override;
  void on_draw(engine::Canvas& c) override;
  void bind(engine::VarVisitor& v) override;

 protected:
  arcade_banner(std::string_view text, std::string_view sound);
  virtual void on_start() {}  // after the sound, at creation
  virtual void on_end() { destroy(); }  // when the 150 steps are over
  virtual std::string_view banner_text() const { return text_; }

 private:
  std::string_view text_, sound_;
};

void clear_town_actors(const engine::Instance& title);
void back_to_hall(const engine::Instance& by);
void leave_for_hall(const engine::Instance& by, std::string_view hall);

}  // namespace coinville
