#pragma once
// The theatre's street, city03: the ticket seller's talk (the offer of the last ticket for
// the magic show, the walk in, the man who buys it on a refusal), the hero's walk back out
// after the show and the quiz on it, scored on three lamps and paid in coins.
#include <string_view>

#include "core/challenge.h"
#include "core/talk.h"
#include "engine/world.h"

namespace coinville {

// Where the street's people stand and walk: the ticket window, the talk zone before it, the
// theatre's door where a walk turns upwards, and the doorway line where a walker becomes a
// shadow in the dark lobby.
namespace theatre_street {
inline constexpr double window_x = 402, zone_x = 400, door_x = 516, doorway_y = 208;
inline constexpr double ground_y = 256;
inline constexpr double seller_x = 402, seller_y = 196;
}  // namespace theatre_street

// ================================================================ the host

// The ticket seller's talk. Kept with the street, so it is made once per game; it sets off
// the theatre-goers of city02, and, whenever the hero is missing here (he is at the show),
// sets up his walk back out and the quiz.
class city03control_object : public talk_controller {
  COINVILLE_KIND(city03control_object)

 public:
  double flowercolour = 0;  // which flowers the quiz counts: 1 blue, 2 red

  void on_create() override;
  void on_step() override;
  void bind(engine::VarVisitor& v) override;

  // ---- the rows' actions
  void launch_show();     // YES: into the theatre
  void decline();         // NO: the hero goes, a man buys the ticket
  void welcome_back();    // the seller turns to him again
  void ask_flowers();     // the count question names its colour
  void judge();           // the verdict banner
  void pay_out();         // the coins, one per right answer
  void sold_out_bye();    // the end of the talk after a refusal
  bool asks_blue() const { return flowercolour == 1; }
  bool asks_red() const { return flowercolour == 2; }

 protected:
  const talk_lines& lines() const override;
  void on_talk_start(hero_object& hero) override;

 private:
  void set_up_return();
  void free_hero_facing_right();
};

// The ticket seller behind her window. Frame 0 faces the street, 1 watches the hero go in,
// 3 waves a queuer off; the whole picture is her slow idle cycle.
class womanticket_object : public engine::Instance {
  COINVILLE_KIND(womanticket_object)

 public:
  static constexpr int wave_timer = 0, idle_timer = 1;
  static constexpr double idle_after = 200;

  womanticket_object() { depth = 20; }
  void on_create() override;
  void on_timer(int n) override;
};

// Shows the seller's frame `f`, still.
void seller_shows(const engine::Instance& by, double f);
// Starts the seller's idle cycle `womanticket_object::idle_after` steps from now.
void seller_idles_after(const engine::Instance& by);

// ================================================================ the walks in and out

// The hero's silhouette inside the dark theatre.
inline constexpr walk_pictures shadow_walk{"herowalkshadowleft_sprite", "herowalkshadowright_sprite",
                                           "herowalkshadowup_sprite", "herowalkshadowdown_sprite"};

// From the window to the door at 4 px per step, then up into the doorway at 2.
class heromagicstart_object : public hero_standin {
  COINVILLE_KIND(heromagicstart_object)

 public:
  void on_create() override;
  void on_step() override;
};

// His shadow in the lobby, 25 steps to the right, then the show.
class heroshadow_object : public hero_standin {
  COINVILLE_KIND(heroshadow_object)

 public:
  heroshadow_object() : hero_standin(shadow_walk) {}
  void on_create() override;
  void on_timer(int n) override;
};

// Back out: the shadow walks left through the lobby for 25 steps ...
class heroshadowend_object : public hero_standin {
  COINVILLE_KIND(heroshadowend_object)

 public:
  heroshadowend_object() : hero_standin(shadow_walk) {}
  void on_create() override;
  void on_timer(int n) override;
};

// ... and the hero comes down out of the doorway and back to the window, frozen for the quiz.
class heromagicend_object : public hero_standin {
  COINVILLE_KIND(heromagicend_object)

 public:
  void on_create() override;
  void on_step() override;
};

// The hero at the window while the verdict shows.
class heromagicfinish_object : public hero_standin {
  COINVILLE_KIND(heromagicfinish_object)

 public:
  void on_create() override;
};

// ================================================================ the quiz

// The three questions on the show, set with Left and Right while the seller's talk stands at
// a question, and scored by the fire press that leaves it.
class magicquestionscontrol_object : public engine::Instance {
  COINVILLE_KIND(magicquestionscontrol_object)

 public:
  double questionpoints = 0;  // right answers so far
  double birdguess = 1;       // 1..6, the bird sequences in the show's order
  double flowerguess = 1;     // 0..9
  double magicboxguess = 1;   // 1..6, the cabinet orders in the show's order
  double blueflowerselect = 0, redflowerselect = 0;  // the colour asked for
  double questionend = 0;     // 1 once the third answer is scored

  magicquestionscontrol_object() { depth = text_depth; }
  void on_key_pressed(engine::Key k) override;
  void on_draw(engine::Canvas& c) override;
  void bind(engine::VarVisitor& v) override;

  // The answer lines, by choice: shown to the player and matched to the show's tables.
  static std::string_view bird_line(double guess);
  static std::string_view cabinet_line(double guess);
  struct question;  // the table of the three questions

 private:
  const question* current() const;
  void score(const question& q);
};

// The arrows under the bird colours, wider than the others for the long line.
class arrowsbirds_object : public hint_arrow {
  COINVILLE_KIND(arrowsbirds_object)

 public:
  arrowsbirds_object() : hint_arrow("arrowsbirds_sprite") {}
};

// The verdict: 150 steps of banner with the hero at the window, then the seller's result lines.
class magicend_object : public challenge_result {
  COINVILLE_KIND(magicend_object)

 public:
  magicend_object();

 protected:
  void finish() override;
};

void define_theatre(engine::GameDef& def);
void lay_out_city03(engine::RoomDef& room);
engine::RoomDef magic_room();

}  // namespace coinville
