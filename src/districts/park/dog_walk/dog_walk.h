#pragma once
// The man who walks his dog OSCAR through park03: while the hero talks to him the dog runs
// off and he runs after it, and from then on the two chase each other through park01 for
// the rest of the game (bus_stop/park01.h runs the chase).
#include "core/talk.h"

namespace coinville {

// park03: brings on the man, his dog and his talk zone on the first visit after park04 has
// been seen; the talk in which the dog runs off; the room's horse, duck and birds.
class park03control_object : public talk_controller {
  COINVILLE_KIND(park03control_object)

 public:
  static constexpr int birds_timer = 0;

  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;

  // ---- the rows' actions
  void dog_runs_off();  // on the first step of "OSCAR!  COME  BACK  HERE!"
  void run_after_dog();

 protected:
  const talk_lines& lines() const override;
  void on_talk_start(hero_object& hero) override;
};

// The runners of the park's chase: in park03 the man walking his dog and the dog at his heels;
// in park01 the two running across the room, the way they were made facing.
class park_runner : public engine::Instance {
 public:
  void on_create() override;

 protected:
  park_runner() = default;
  bool in_dog_walk() const;  // park03; otherwise the chase of park01
  void run(int way, std::string_view right_picture, std::string_view left_picture);
  void show(std::string_view picture, double animation);
};

// OSCAR's owner.
class parkman_object : public park_runner {
  COINVILLE_KIND(parkman_object)

 public:
  static constexpr int second_call_timer = 0;

  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;
  void stand_for_talk();
  void call_dog();
  void run_after_dog();
};

// OSCAR.
class parkdog_object : public park_runner {
  COINVILLE_KIND(parkdog_object)

 public:
  void on_create() override;
  void on_step() override;
  void sit_for_talk();
  void run_off();
};

}  // namespace coinville
