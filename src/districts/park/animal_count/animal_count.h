#pragma once
// park02, the sleepy bench man's room, and his animal count: the hero sits on the left bench
// while a parade of animals passes, then tells the man how many he saw. A right number earns
// a coin, and from then on animals roam through the room one after another.
#include <optional>
#include <string_view>

#include "core/challenge.h"
#include "core/talk.h"
#include "engine/image.h"
#include "engine/room.h"
#include "engine/world.h"

namespace coinville {

// Where the count is played: the hero's seat on the left bench, the man's talk zone, and the
// place where the hero stands again before the man.
inline constexpr double count_seat_x = 302, count_seat_y = 246;
inline constexpr double bench_man_zone_x = 576;
inline constexpr double count_return_x = 600;

// ---------------------------------------------------------------- the host

// The room's controller and the bench man's dialogue: the offer, the launch of the count on
// the bench, the question and the result lines, the retry after a wrong number, the coin
// after a right one, and the animals that roam through the room once the count is won.
class park02control_object : public talk_controller {
  COINVILLE_KIND(park02control_object)

 public:
  static constexpr int roaming_timer = 0;
  static constexpr double guess_talk = 13;  // the talk value while the number is chosen

  double spotherocreate = 0;  // 1 once this acceptance has launched the count
  double animalcreate = 0;    // the kind of the last roaming animal, 1 to 6

  void on_create() override;
  void on_step() override;
  void on_key_pressed(engine::Key k) override;
  void on_timer(int n) override;
  void bind(engine::VarVisitor& v) override;

  // The rows' actions.
  void decline();
  void launch_count();
  void end_after_loss();
  void reward();
  void doze_off();

 protected:
  const talk_lines& lines() const override;
  void on_talk_start(hero_object& hero) override;

 private:
  void end_with_zone(double next_talk);
  void send_roaming_animal();
};

// The sleepy man on the right bench: he settles back once, 50 steps after the room is made,
// and dozes on from then on.
class manspot_object : public engine::Instance {
  COINVILLE_KIND(manspot_object)

 public:
  static constexpr int settle_timer = 0;

  manspot_object() { depth = 10; }
  void on_create() override;
  void on_timer(int n) override;
  void on_animation_end() override;
};

// Places the bench man on his bench (the benches are the park's).
void place_bench_man(engine::RoomDef& room, double bench_x);

// ---------------------------------------------------------------- the count

// The walk from the talk zone to the left bench.
class spotherointro_object : public start_walker {
  COINVILLE_KIND(spotherointro_object)

 public:
  spotherointro_object();

 protected:
  void arrive() override;
};

// The hero seated on the bench while the animals pass: he sits down, then the count begins.
class spothero_object : public engine::Instance {
  COINVILLE_KIND(spothero_object)

 public:
  spothero_object() { depth = 10; }
  void on_create() override;
  void on_animation_end() override;
};

// The counting control: "GET  READY", the count of the animals made while it exists, the
// number the player picks in the man's result talk, and the result banner.
class spotcontrol_object : public engine::Instance {
  COINVILLE_KIND(spotcontrol_object)

 public:
  static constexpr double lowest_guess = 1, highest_guess = 20, first_guess = 10;

  double getready = 0;       // 1 once the banner time is over
  double getreadycolor = 0;  // 0 nothing, 1 red, 2 yellow
  double endgame = 0;        // 1 once the guess is confirmed
  double endgamecolor = 1;   // 1 red, 2 yellow
  double spotresult = 0;     // 1 right guess, 2 wrong guess
  double animalcount = 0;    // the animals made during this count
  double heroguess = first_guess;

  spotcontrol_object() { depth = text_depth; }
  void on_create() override;
  void on_timer(int n) override;
  void on_key_pressed(engine::Key k) override;
  void on_draw(engine::Canvas& c) override;
  void bind(engine::VarVisitor& v) override;

 private:
  bool choosing() const;  // the man's talk stands at the guess, the hero frozen before him
  void judge();
};

// The time of the count and the parade of animals past the bench: eight moments, 100 steps
// apart, of one of four patterns, each moment in one of two varieties.
class spotpattern_object : public engine::Instance {
  COINVILLE_KIND(spotpattern_object)

 public:
  static constexpr double time_rate = 5;  // 6000 falls to 0 in 1200 steps

  double spottime = challenge_time;
  double patternchoice = 0;   // 1 to 4, for the whole count
  double patternvariety = 0;  // 1 or 2, drawn anew at most moments
  double birdamount = 0;      // the size of the flock of a moment
  // The side every animal of a kind comes from during this count: 1 left, 2 right.
  double horsechoice = 0, butterflychoice = 0, pigeonchoice = 0, dogchoice = 0;
  double duckchoice = 0, fishchoice = 0, smallfishchoice = 0, birdchoice = 0;

  spotpattern_object() { depth = text_depth; }
  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;
  void on_draw(engine::Canvas& c) override;
  void bind(engine::VarVisitor& v) override;

 private:
  void run_moment(int moment);
};

class spotbar_object : public challenge_timebar {
  COINVILLE_KIND(spotbar_object)

 public:
  spotbar_object() : challenge_timebar(&spotpattern_object::spottime) { depth = text_depth; }
};

// The hero stands up from the bench and walks back to the man, who asks for the number.
class spotheroend_object : public hero_standin {
  COINVILLE_KIND(spotheroend_object)

 public:
  void on_create() override;
  void on_step() override;
  void on_animation_end() override;
};

// ---------------------------------------------------------------- the animals

// An animal of the parade or of the roaming after a win. Each counts itself into the
// counting control when it is made; it goes once well out of the room, and a roaming kind
// that goes while the roaming runs calls the next roaming animal. A group: never created.
class spot_animal : public engine::Instance {
  COINVILLE_KIND(spot_animal)

 public:
  void on_create() override;
  void on_step() override;

 protected:
  spot_animal(double gone_left_of, double gone_right_of, bool roams)
      : gone_left_of_(gone_left_of), gone_right_of_(gone_right_of), roams_(roams) {}
  // Sets out: left of the middle it goes right (+1), else left (-1).
  virtual void set_out(int way) = 0;
  static int way_from(double x) { return x < 400 ? 1 : -1; }

 private:
  double gone_left_of_, gone_right_of_;
  bool roams_;
};

// The animals that swim, run or fly straight across at one speed with one picture per way.
class straight_animal : public spot_animal {
 protected:
  straight_animal(std::string_view right, std::string_view left, double animation, double px,
                  double gone_left_of = -200, double gone_right_of = 1000, bool roams = true)
      : spot_animal(gone_left_of, gone_right_of, roams),
        right_(right), left_(left), animation_(animation), px_(px) {}
  void set_out(int way) override;

 private:
  std::string_view right_, left_;
  double animation_, px_;
};

class spotbird_object : public straight_animal {
  COINVILLE_KIND(spotbird_object)

 public:
  spotbird_object();
};

class spotdog_object : public straight_animal {
  COINVILLE_KIND(spotdog_object)

 public:
  spotdog_object();
};

class spotfish_object : public straight_animal {
  COINVILLE_KIND(spotfish_object)

 public:
  spotfish_object();
};

class spotsmallfish_object : public straight_animal {
  COINVILLE_KIND(spotsmallfish_object)

 public:
  spotsmallfish_object();
};

// The duck swims with its own ripple, which it sets going beside it.
class spotduck_object : public straight_animal {
  COINVILLE_KIND(spotduck_object)

 public:
  spotduck_object();

 protected:
  void set_out(int way) override;
};

// The butterfly zigzags across: diagonally up, then down, turning every 20 steps.
class spotbutterfly_object : public spot_animal {
  COINVILLE_KIND(spotbutterfly_object)

 public:
  static constexpr int turn_timer = 0;

  spotbutterfly_object();
  void on_timer(int n) override;

 protected:
  void set_out(int way) override;
};

// The horse trots in, halts once for a while, then trots on.
class spothorse_object : public spot_animal {
  COINVILLE_KIND(spothorse_object)

 public:
  static constexpr int halt_timer = 0, trot_on_timer = 1;

  spothorse_object();
  void on_timer(int n) override;

 protected:
  void set_out(int way) override;

 private:
  void trot(int way);
  int way() const;  // from the picture it shows: +1 right, -1 left
};

// The pigeon glides down from the top edge to the bird bath in the middle, rests there and
// flies off upward.
class spotpigeon_object : public spot_animal {
  COINVILLE_KIND(spotpigeon_object)

 public:
  static constexpr int fly_off_timer = 0;

  double fly = 0;  // 1 once it has landed

  spotpigeon_object();
  void on_step() override;
  void on_timer(int n) override;
  void bind(engine::VarVisitor& v) override;

 protected:
  void set_out(int way) override;

 private:
  int way() const;  // from the picture it shows: +1 right, -1 left
};

// ---------------------------------------------------------------- the parade's schedule

namespace parade {

enum class animal { duck, fish, smallfish, dog, horse, butterfly, pigeon, bird };

// Makes an animal of a kind at x and at its kind's height (a butterfly's and a bird's own,
// somewhat random).
void send(const engine::Instance& by, animal a, double x);

// The animals one moment of the parade makes (a flock counts one per bird), for a pattern
// (1 to 4), the moment's variety (1 or 2) and the size of its flock; or only those of a kind.
int animals_at(int moment, int pattern, int variety, int flock,
               std::optional<animal> only = std::nullopt);
inline constexpr int moments = 8;
inline constexpr double moment_steps = 100;

}  // namespace parade

// ---------------------------------------------------------------- setting up

void define_animal_count(engine::GameDef& def);

namespace animal_count_art {
void define_pictures(engine::GameDef& def);
// The pond along the front, the brook across the lawn and the bird bath of park02, painted
// over the park's lawn.
void paint_park02(engine::Image& img);
}  // namespace animal_count_art

}  // namespace coinville
