#pragma once
// The magic show in room magic: the hero and two spectators walk to their seats as shadows,
// "GET  READY" blinks, and the magician walks on and runs his script of three tricks: three
// birds out of his hat, seven flowers on the stage, and his teleportation through three
// cabinets. What the tricks show comes from the game state, and the quiz asks about it.
// Nothing here reacts to keys.
#include "core/challenge.h"
#include "engine/world.h"

namespace coinville {

// The room's start: the clouds go, the hero and the spectators come in.
class magicbegin_object : public engine::Instance {
  COINVILLE_KIND(magicbegin_object)

 public:
  void on_create() override;
};

// The seat backs of the hall, in front of everyone sitting or walking along the rows.
class magichallseats_object : public engine::Instance {
  COINVILLE_KIND(magichallseats_object)

 public:
  magichallseats_object() { depth = -26; }
  void on_create() override;
};

// The hero's shadow from the back of the hall to his seat; seated, he calls the banner.
class magicherostart_object : public hero_standin {
  COINVILLE_KIND(magicherostart_object)

 public:
  double magicstart = 0;  // 1 once seated and the banner is made

  magicherostart_object();
  void on_create() override;
  void on_step() override;
  void bind(engine::VarVisitor& v) override;
};

// After the bow: up out of his row, along it and down out of the hall to the street.
class magicherofinish_object : public hero_standin {
  COINVILLE_KIND(magicherofinish_object)

 public:
  magicherofinish_object();
  void on_create() override;
  void on_step() override;
};

// A spectator walking sideways to his seat and sitting down on it.
class magic_spectator : public engine::Instance {
  COINVILLE_KIND(magic_spectator)

 public:
  struct route {
    const char* walk;
    const char* sit;
    const char* footstep;
    double speed;   // px per step, + right
    double turn_x;  // where he turns to his seat
    double seat_y;
  };

  void on_create() override;
  void on_step() override;

 protected:
  explicit magic_spectator(route r) : route_(r) { depth = -25; }

 private:
  route route_;
};
class audienceman_object : public magic_spectator {
  COINVILLE_KIND(audienceman_object)

 public:
  audienceman_object();
};
class audiencewoman_object : public magic_spectator {
  COINVILLE_KIND(audiencewoman_object)

 public:
  audiencewoman_object();
};

class magicintro_object : public challenge_intro {
  COINVILLE_KIND(magicintro_object)

 protected:
  void start_challenge() override;
};

// The show's start: the game state records it, the magician walks on, the first applause.
class magiccontrol_object : public engine::Instance {
  COINVILLE_KIND(magiccontrol_object)

 public:
  void on_create() override;
  void on_timer(int n) override;
};

// The magician: walks in from the right and, from his arrival, runs his script step by step
// on timer 0.
class magician_object : public engine::Instance {
  COINVILLE_KIND(magician_object)

 public:
  static constexpr double script_steps = 37;
  double magicmove = 0;  // the next script step

  magician_object() { depth = 0; }
  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;
  void bind(engine::VarVisitor& v) override;

 private:
  void sparkle() const;
  void into_cabinets();
  void open_cabinet(int which) const;  // 0 the hat's, 1 the wand's, 2 his own
};

class magicsparkle_object : public engine::Instance {
  COINVILLE_KIND(magicsparkle_object)

 public:
  magicsparkle_object() { depth = -2; }
  void on_create() override;
  void on_animation_end() override { destroy(); }
};

// A bird out of the hat; which of the three it is, and so its colour, it reads from the
// magician's script at its creation.
class magicbird_object : public engine::Instance {
  COINVILLE_KIND(magicbird_object)

 public:
  magicbird_object() { depth = -3; }
  void on_create() override;
  void on_step() override;
};

// A flower growing on the stage, blue or red at random; the first, out of the hat, brings
// the other six. All seven wilt together.
class magicflower_object : public engine::Instance {
  COINVILLE_KIND(magicflower_object)

 public:
  static constexpr double first_x = 360, first_y = 164;
  double flowerchoose = 0;  // 1 blue, 2 red

  magicflower_object() { depth = -1; }
  void on_create() override;
  void on_timer(int n) override;
  void on_animation_end() override;
  void bind(engine::VarVisitor& v) override;

 private:
  bool first() const;
};

// A crate dropped onto the stage: the middle one first, then left, then right.
class magicbox_object : public engine::Instance {
  COINVILLE_KIND(magicbox_object)

 public:
  magicbox_object() { depth = -5; }  // over the hat he left
  void on_create() override;
  void on_timer(int n) override;
};

class magicapplause_object : public engine::Instance {
  COINVILLE_KIND(magicapplause_object)

 public:
  static constexpr double at_x = 384, at_y = 294;

  magicapplause_object() { depth = -30; }
  void on_create() override;
  void on_timer(int n) override;
};

// The doors of a cabinet: its picture closes from frame 0 (open) to 21 (closed) and opens
// from 22 to its end. Cabinet 1 stands left, 3 right.
class magic_cabinet : public engine::Instance {
  COINVILLE_KIND(magic_cabinet)

 public:
  static constexpr double closed_frame = 21, opening_frame = 22, door_speed = 0.5;
  static constexpr double at_y = 186;
  double dooranimation = 0;  // 1 once it has opened

  void on_create() override;
  void on_timer(int n) override;
  void on_animation_end() override;
  void bind(engine::VarVisitor& v) override;
  void open();
  int number() const { return number_; }

 protected:
  explicit magic_cabinet(int number) : number_(number) { depth = -15; }

 private:
  void close();
  int number_;
};
class magicdoor1_object : public magic_cabinet {
  COINVILLE_KIND(magicdoor1_object)

 public:
  magicdoor1_object() : magic_cabinet(1) {}
};
class magicdoor2_object : public magic_cabinet {
  COINVILLE_KIND(magicdoor2_object)

 public:
  magicdoor2_object() : magic_cabinet(2) {}
};
class magicdoor3_object : public magic_cabinet {
  COINVILLE_KIND(magicdoor3_object)

 public:
  magicdoor3_object() : magic_cabinet(3) {}
};

// What the cabinets hold, by the game state's arrangement 1..6: the cabinets of the hat, the
// wand and the magician, which is also the order in which they open.
struct cabinet_order {
  int hat, wand, magician;
};
cabinet_order cabinets_of(double arrangement);
// The colours of the three birds by the game state's sequence 1..6 ("blue", "green" ...).
struct bird_colours {
  const char* first;
  const char* second;
  const char* third;
};
bird_colours birds_of(double sequence);

// The magician's hat and wand, put into their cabinets.
class magicianhat_object : public engine::Instance {
  COINVILLE_KIND(magicianhat_object)

 public:
  magicianhat_object() { depth = -10; }
  void on_create() override;
};
class magicianwand_object : public engine::Instance {
  COINVILLE_KIND(magicianwand_object)

 public:
  magicianwand_object() { depth = -10; }
  void on_create() override;
};

void define_magic_show(engine::GameDef& def);

}  // namespace coinville
