#pragma once
// The bed in the hero's house, the one place where the game is saved and loaded: the hero
// lies down in it, sleeps, and a one-line menu offers "EXIT", "SAVE" and "LOAD".
#include "core/talk.h"
#include "engine/world.h"

namespace coinville {

// The bed. While the hero touches it, "PRESS  E  TO  INTERACT" shows; while he sleeps in
// it (no hero, and none seated at the television), it shows him asleep, switching between
// the two frames of bed2_sprite every 100 steps, from frame 0 each time he lies down.
class bed_object : public engine::Instance {
  COINVILLE_KIND(bed_object)

 public:
  static constexpr double sleep_steps = 100;

  bed_object() { depth = 10; }  // behind the hero who walks past its foot

  // The sleeping animation: 0 idle, 1 frame 0 shown and waiting, 2 frame 0 done, 3 frame 1
  // shown and waiting. Timer 0 counts the wait.
  double bedmove = 0;

  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;
  void bind(engine::VarVisitor& v) override;

 private:
  void keep_prompt();
  void keep_notice();
  void animate_sleep();
};

// The bed menu, made by the hero as he goes to bed: Left and Right go through the three
// choices (wrapping round), fire gets the hero up and then saves or loads the game and
// says how that went.
class saveloadcontrol_object : public engine::Instance {
  COINVILLE_KIND(saveloadcontrol_object)

 public:
  static constexpr const char* slot = "savegame";
  static constexpr double exit_choice = 1, save_choice = 2, load_choice = 3;
  static constexpr double wake_x = 500, wake_y = 256;  // where the hero gets up
  static constexpr int64_t notice_steps = 180;  // how long a save's or a load's word stays

  // Whether the word of a save or a load shows now.
  static bool notice_showing(const engine::World& world);

  saveloadcontrol_object() { depth = text_depth; }

  double saveloadselect = exit_choice;  // the choice shown

  void on_create() override;
  void on_key_pressed(engine::Key k) override;
  void on_draw(engine::Canvas& c) override;
  void bind(engine::VarVisitor& v) override;

 private:
  void change_choice(double by);
  void choose();
  void save();
  void load();
  void get_hero_up();
};

// The blinking pair of choice arrows under a one-line choice (the bed menu, the city's
// magic box); it goes as soon as a YES/NO pointer is up.
class arrowsmagicbox_object : public hint_arrow {
  COINVILLE_KIND(arrowsmagicbox_object)

 public:
  arrowsmagicbox_object() : hint_arrow("arrowsmagicbox_sprite") {}

 protected:
  bool gone() const override;
};

// Registers the bed's kinds and pictures and puts the bed into the house.
void define_bed(engine::GameDef& def);
void define_bed_art(engine::GameDef& def);

}  // namespace coinville
