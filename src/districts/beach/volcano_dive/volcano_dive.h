#pragma once
// The volcano dive: the museum woman's offer in beach03 and her second offer in beach02,
// the big helicopter, the descent into the shaft on a rope with a flashlight against the
// bats and lizards, the treasure room at the bottom, and the landings back on the beach.
#include <string_view>
#include <vector>

#include "core/challenge.h"
#include "core/talk.h"
#include "engine/room.h"
#include "engine/world.h"

namespace coinville {

// The game's first-dive result as the second offer still needs it after beach02's neighbour
// reset has cleared `gamedive`: 1 won, 2 lost, 0 not dived yet.
double first_dive_outcome(const engine::Instance& by);
// Whether the dive under way (or just ended) is the second: the second offer's launch marks
// it before the helicopter leaves.
bool second_dive(const engine::Instance& by);

// ---------------------------------------------------------------- beach03

// The room's controller and the museum woman's dialogue: the offer and the briefing, the
// landing after each dive and the result talk, the reward coins dropped from the helicopter.
class beach03control_object : public talk_controller {
  COINVILLE_KIND(beach03control_object)

 public:
  void on_create() override;
  void on_step() override;

  // The rows' actions.
  void call_helicopter();
  void board();
  void decline();
  void ask_again();
  void first_dive_thanks();
  void first_dive_regrets();
  void second_dive_reward();

 protected:
  const talk_lines& lines() const override;
  void on_talk_start(hero_object& hero) override;

 private:
  void land_after_first_dive();
  void land_after_second_dive();
  void everyone_leaves(int coin_timer);
};

// The museum woman: she walks in, stops for her talk, and walks off for good after a dive.
class womandive_object : public engine::Instance {
  COINVILLE_KIND(womandive_object)

 public:
  womandive_object();
  void on_create() override;
  void on_step() override;

  void stand();
  void walk_off();
};

// The big helicopter: flies in, hovers at x 342, climbs away (into the dive with the hero
// aboard), and drops the reward coins.
class helicopterbig_object : public engine::Instance {
  COINVILLE_KIND(helicopterbig_object)

 public:
  double helistop = 0;  // 0 flying in, 1 hovering, 2 climbing away with the hero

  helicopterbig_object();
  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;
  void bind(engine::VarVisitor& v) override;

  void climb();
};

class helicopterbigpilot_object : public engine::Instance {
  COINVILLE_KIND(helicopterbigpilot_object)

 public:
  helicopterbigpilot_object();
  void on_create() override;
};

// The hero running to the hovering helicopter and jumping into its cabin.
class herodivestart_object : public engine::Instance {
  COINVILLE_KIND(herodivestart_object)

 public:
  void on_create() override;
  void on_step() override;

 private:
  void run_when_hovering();
};

// ---------------------------------------------------------------- beach02

// The room of the arcade's doors: the second offer of a dive, once the hero has no coins
// and has taken or declined every other challenge, and the consolation after a lost one.
class beach02control_object : public talk_controller {
  COINVILLE_KIND(beach02control_object)

 public:
  double divetalk = 0;  // 1 once a consolation has ended: the plain spare-flashlight line

  void on_step() override;
  void bind(engine::VarVisitor& v) override;

  bool second_offer_due() const;
  bool first_dive_won() const;
  bool first_dive_lost_first_consolation() const;
  bool first_dive_lost_later_consolation() const;

  // The rows' actions.
  void launch_second_dive();
  void decline();
  void ask_again();
  void offer_another_try();

 protected:
  const talk_lines& lines() const override;
  void on_talk_start(hero_object& hero) override;
};

// ---------------------------------------------------------------- the arrival

// Room `diveintro`: a sky of its own, the helicopter coming down over the crater.
class divebegin_object : public engine::Instance {
  COINVILLE_KIND(divebegin_object)

 public:
  void on_create() override;
};

class helicopterbigintro_object : public engine::Instance {
  COINVILLE_KIND(helicopterbigintro_object)

 public:
  helicopterbigintro_object();
  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;
};

class helicopterbigpilotintro_object : public engine::Instance {
  COINVILLE_KIND(helicopterbigpilotintro_object)

 public:
  helicopterbigpilotintro_object();
  void on_create() override;
};

// The hero let down from the helicopter on the rope.
class diveherobegin_object : public engine::Instance {
  COINVILLE_KIND(diveherobegin_object)

 public:
  diveherobegin_object();
  void on_create() override;
  void on_step() override;
};

// Pictures without behaviour: the short rope under the helicopter, the shaft's rope, and the
// black cover over the shaft.
class diveropeshort_object : public engine::Instance {
  COINVILLE_KIND(diveropeshort_object)

 public:
  diveropeshort_object();
  void on_create() override;
};

class diverope_object : public engine::Instance {
  COINVILLE_KIND(diverope_object)

 public:
  diverope_object();
  void on_create() override;
};

class diveblack_object : public engine::Instance {
  COINVILLE_KIND(diveblack_object)

 public:
  diveblack_object();
  void on_create() override;
};

// The shaft's "GET  READY": the hero lowered into view, then the dive begins.
class diveintro_object : public challenge_intro {
  COINVILLE_KIND(diveintro_object)

 public:
  void on_create() override;

 protected:
  void start_challenge() override;
};

class diveherointro_object : public engine::Instance {
  COINVILLE_KIND(diveherointro_object)

 public:
  diveherointro_object();
  void on_create() override;
  void on_step() override;
};

// ---------------------------------------------------------------- the descent

// The dive's control: the metres still to go, the arrival at 0, and the creature schedule.
class divecontrol_object : public engine::Instance {
  COINVILLE_KIND(divecontrol_object)

 public:
  double herodistance = 199, distancecount = 12;
  double objectcreate = 0, objectcount = 0, extracount = 0;
  double objectposition = 0, objectright = 0, objectleft = 0;
  double batselect = 0, lizardselect = 0, objectselect = 0;

  divecontrol_object();
  void on_step() override;
  void on_draw(engine::Canvas& c) override;
  void bind(engine::VarVisitor& v) override;

  // The kind (1 bat1, 2 lizard1, 3 bat2, 4 lizard2) and layout (1, 2) of the next creature,
  // with the runs updated: the schedule's rules, apart from its making.
  void pick_next();

 private:
  void count_metre();
  void arrive();
  void make_creature();
};

// A piece of the shaft's wall, scrolling up while the hero is lowered unhurt.
class volcanowall_object : public engine::Instance {
  COINVILLE_KIND(volcanowall_object)

 public:
  volcanowall_object();
  void on_create() override;
  void on_step() override;
};

// ---------------------------------------------------------------- the hero and the creatures

class divehero_object : public engine::Instance {
  COINVILLE_KIND(divehero_object)

 public:
  double heroright = 0, heroleft = 0;  // 1 while that key is held and has been taken

  divehero_object();
  void on_create() override;
  void on_key_held(engine::Key k) override;
  void on_key_released(engine::Key k) override;
  void on_touch(engine::Instance& other) override;
  void bind(engine::VarVisitor& v) override;

 private:
  void face(int side);  // +1 right, -1 left
};

class divelight_object : public engine::Instance {
  COINVILLE_KIND(divelight_object)

 public:
  divelight_object();
  void on_create() override;
};

// The hero hit, waving his arms, and the flashlight falling from his hand.
class dive_wave : public engine::Instance {
 public:
  void on_create() override;

 protected:
  dive_wave(std::string_view picture, int side) : picture_(picture), side_(side) {}

 private:
  std::string_view picture_;
  int side_;
};

class diveherowaveright_object : public dive_wave {
  COINVILLE_KIND(diveherowaveright_object)
 public:
  diveherowaveright_object() : dive_wave("herodivewaveright_sprite", +1) {}
};
class diveherowaveleft_object : public dive_wave {
  COINVILLE_KIND(diveherowaveleft_object)
 public:
  diveherowaveleft_object() : dive_wave("herodivewaveleft_sprite", -1) {}
};

class lightfall : public engine::Instance {
 public:
  void on_create() override;
  void on_step() override;

 protected:
  explicit lightfall(std::string_view picture) : picture_(picture) {}

 private:
  std::string_view picture_;
};

class lightfallright_object : public lightfall {
  COINVILLE_KIND(lightfallright_object)
 public:
  lightfallright_object() : lightfall("lightfallright_sprite") {}
};
class lightfallleft_object : public lightfall {
  COINVILLE_KIND(lightfallleft_object)
 public:
  lightfallleft_object() : lightfall("lightfallleft_sprite") {}
};

// Every creature of the shaft; the hero's touch covers them all.
class dive_creature : public engine::Instance {
  COINVILLE_KIND(dive_creature)

 public:
  double lighttouch = 0;

  void bind(engine::VarVisitor& v) override;

 protected:
  dive_creature();
};

// A bat flying up the shaft; the light draws it towards the hero.
class dive_bat : public dive_creature {
 public:
  void on_create() override;
  void on_step() override;
  void on_touch(engine::Instance& other) override;

 protected:
  explicit dive_bat(bool zigzag) : zigzag_(zigzag) {}

 private:
  bool zigzag_;
};

class bat1_object : public dive_bat {
  COINVILLE_KIND(bat1_object)
 public:
  bat1_object() : dive_bat(false) {}
};
class bat2_object : public dive_bat {
  COINVILLE_KIND(bat2_object)
 public:
  bat2_object() : dive_bat(true) {}
};

// A lizard climbing a wall of the shaft; at y 100 it leaps across unless the light has
// scared it off first.
class dive_lizard : public dive_creature {
 public:
  double lizardjump = 0;  // 0 not leapt, 1 leaping or leapt, 2 scared

  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;
  void on_touch(engine::Instance& other) override;
  void on_animation_end() override;
  void bind(engine::VarVisitor& v) override;

 protected:
  explicit dive_lizard(bool feint) : feint_(feint) {}

 private:
  void leap(double down_degrees);  // across the shaft from its wall, down (or up) by so much
  bool feint_;
};

class lizard1_object : public dive_lizard {
  COINVILLE_KIND(lizard1_object)
 public:
  lizard1_object() : dive_lizard(false) {}
};
class lizard2_object : public dive_lizard {
  COINVILLE_KIND(lizard2_object)
 public:
  lizard2_object() : dive_lizard(true) {}
};

// ---------------------------------------------------------------- the end

// The hero lowered the rest of the way, into the treasure room, where he takes the find.
class dive_end_hero : public engine::Instance {
 public:
  void on_create() override;
  void on_step() override;
  void on_animation_end() override;

 protected:
  dive_end_hero(std::string_view hanging, std::string_view landing)
      : hanging_(hanging), landing_(landing) {
    persistent = true;
  }

 private:
  void take_find();
  std::string_view hanging_, landing_;
};

class diveheroendright_object : public dive_end_hero {
  COINVILLE_KIND(diveheroendright_object)
 public:
  diveheroendright_object() : dive_end_hero("herodiveright_sprite", "herodiveendright_sprite") {}
};
class diveheroendleft_object : public dive_end_hero {
  COINVILLE_KIND(diveheroendleft_object)
 public:
  diveheroendleft_object() : dive_end_hero("herodiveleft_sprite", "herodiveendleft_sprite") {}
};

// The treasure room's set-up: the find of this dive.
class diveendcontrol_object : public engine::Instance {
  COINVILLE_KIND(diveendcontrol_object)

 public:
  void on_create() override;
};

class dive_find : public engine::Instance {
 public:
  void on_create() override;

 protected:
  explicit dive_find(std::string_view picture) : picture_(picture) {}

 private:
  std::string_view picture_;
};

class vase_object : public dive_find {
  COINVILLE_KIND(vase_object)
 public:
  vase_object() : dive_find("vase_sprite") {}
};
class lamp_object : public dive_find {
  COINVILLE_KIND(lamp_object)
 public:
  lamp_object() : dive_find("lamp_sprite") {}
};
class harp_object : public dive_find {
  COINVILLE_KIND(harp_object)
 public:
  harp_object() : dive_find("harp_sprite") {}
};
class hourglass_object : public dive_find {
  COINVILLE_KIND(hourglass_object)
 public:
  hourglass_object() : dive_find("hourglass_sprite") {}
};

// The dive's "CHALLENGE  COMPLETED" or "CHALLENGE  FAILED", and the way back to the beach.
class diveend_object : public engine::Instance {
  COINVILLE_KIND(diveend_object)

 public:
  double endgamecolor = 1;

  diveend_object();
  void on_create() override;
  void on_timer(int n) override;
  void on_draw(engine::Canvas& c) override;
  void bind(engine::VarVisitor& v) override;

 private:
  double outcome() const;
};

// ---------------------------------------------------------------- setting up

void define_volcano_dive(engine::GameDef& def);
// The woman's room, and the room of the arcade's doors.
void lay_out_beach03(engine::RoomDef& room);
// Rooms `diveintro`, `diveshaft` and `divetreasure`, in that order, afresh on every visit.
std::vector<engine::RoomDef> dive_rooms();

namespace dive_art {
void define_pictures(engine::GameDef& def);
engine::BackgroundPainter beach03_backdrop();
void paint_crater(engine::Image& img);
void paint_shaft(engine::Image& img);
void paint_treasure_room(engine::Image& img);
}  // namespace dive_art

}  // namespace coinville
