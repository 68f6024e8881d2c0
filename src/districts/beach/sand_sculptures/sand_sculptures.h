#pragma once
// The sand sculptures of beach07: the sculptor's offer, the two visits to room `sand` below
// the promenade (the look at his six sculptures, then the choice of the one he left as it
// was or the one he altered), his verdict and the surf that runs up the shore meanwhile.
#include <string_view>

#include "core/challenge.h"
#include "core/talk.h"
#include "engine/room.h"
#include "engine/world.h"

namespace coinville {

// Where the hero comes back to beach07 from the shore, and talks to the sculptor.
inline constexpr double sand_return_x = 532;
// The hero's place in front of the row in room `sand`, at its middle.
inline constexpr double sand_hero_x = 402, sand_hero_y = 200;

// ---------------------------------------------------------------- beach07

// The room's controller and the sculptor's dialogue: the offer (asked again after every
// "NO"), the two trips to the shore, the sculptor's announcement of the change, and his
// verdict with a coin after a win.
class beach07control_object : public talk_controller {
  COINVILLE_KIND(beach07control_object)

 public:
  void on_step() override;
  void on_timer(int n) override;

  // The rows' actions.
  void send_to_look();
  void decline();
  void ask_again();
  void go_make_change();
  void send_to_choose();
  void reward();
  void console();

 protected:
  const talk_lines& lines() const override;
  void on_talk_start(hero_object& hero) override;

 private:
  void back_to_work();
};

// The sculptor. While `mansandmove` is 0 he works at his sculptures; a talk stops that, and
// after the announcement he walks down to the shore, stays 200 steps and comes back.
class mansand_object : public engine::Instance {
  COINVILLE_KIND(mansand_object)

 public:
  double mansandmove = 0;  // 1 from the start of a talk to the end of its branch

  mansand_object();
  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;
  void bind(engine::VarVisitor& v) override;

  void stand(double still_frame);
  void walk_down();
  void work_again_soon();  // back to work 10 steps after a branch end

 private:
  void work();
  void pause();
};

// The walk down off the promenade into room `sand`.
class herosandintro_object : public hero_standin {
  COINVILLE_KIND(herosandintro_object)

 public:
  void on_create() override;
  void on_step() override;
};

// The walk back up from the shore to the sculptor.
class herosandreturn_object : public return_walker {
  COINVILLE_KIND(herosandreturn_object)

 public:
  herosandreturn_object();

 protected:
  void on_arrive(hero_object& hero) override;
};

// The hero, standing, while the sculptor is away making the change: no behaviour.
class sandherofreeze_object : public engine::Instance {
  COINVILLE_KIND(sandherofreeze_object)

 public:
  void on_create() override;
};

// ---------------------------------------------------------------- room `sand`

// Sets the row up on the first visit, applies the change at the start of the second, and
// labels the time bar.
class sandbegin_object : public engine::Instance {
  COINVILLE_KIND(sandbegin_object)

 public:
  double sandcount = 0;       // 0 first visit, 1 left after the look, 2 second visit
  double sandlocation = 160;  // the base y of the row
  double sandorder = 0;       // the layout, 1 to 6

  void on_create() override;
  void on_step() override;
  void on_draw(engine::Canvas& c) override;
  void bind(engine::VarVisitor& v) override;

 private:
  void arrive();
  void make_change();
};

// One of the six sculptures: a still picture of two versions (frames 0 and 1). A group.
class sand_sculpture : public engine::Instance {
  COINVILLE_KIND(sand_sculpture)

 public:
  void on_create() override;

 protected:
  explicit sand_sculpture(std::string_view picture);

 private:
  std::string_view picture_;
};

class sandbird_object : public sand_sculpture {
  COINVILLE_KIND(sandbird_object)
 public:
  sandbird_object() : sand_sculpture("sandbird_sprite") {}
};
class sandboat_object : public sand_sculpture {
  COINVILLE_KIND(sandboat_object)
 public:
  sandboat_object() : sand_sculpture("sandboat_sprite") {}
};
class sandcar_object : public sand_sculpture {
  COINVILLE_KIND(sandcar_object)
 public:
  sandcar_object() : sand_sculpture("sandcar_sprite") {}
};
class sandfish_object : public sand_sculpture {
  COINVILLE_KIND(sandfish_object)
 public:
  sandfish_object() : sand_sculpture("sandfish_sprite") {}
};
class sandradio_object : public sand_sculpture {
  COINVILLE_KIND(sandradio_object)
 public:
  sandradio_object() : sand_sculpture("sandradio_sprite") {}
};
class sandsnail_object : public sand_sculpture {
  COINVILLE_KIND(sandsnail_object)
 public:
  sandsnail_object() : sand_sculpture("sandsnail_sprite") {}
};

// The hero walking down to the row, turning to it, and on the first visit looking from side
// to side until the time bar runs out, then walking back up and out.
class sandherostart_object : public hero_standin {
  COINVILLE_KIND(sandherostart_object)

 public:
  double herolook = 0;         // 1 the look starts on the left, 2 on the right
  double sandintrocreate = 0;  // 1 once it has made the intro

  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;
  void bind(engine::VarVisitor& v) override;

  void start_look();
  void walk_out();  // the bar has run out

 private:
  void leave();
};

class sandintro_object : public challenge_intro {
  COINVILLE_KIND(sandintro_object)

 protected:
  void start_challenge() override;
};

// The look's time bar: it holds its own counter and ends the look itself.
class sandbar_object : public challenge_timebar {
  COINVILLE_KIND(sandbar_object)

 public:
  double sandtime = 6000;

  sandbar_object() : challenge_timebar(&sandbar_object::sandtime) {}
  void on_create() override;
  void on_step() override;
  void bind(engine::VarVisitor& v) override;
};

// The hero choosing: Left and Right step him from sculpture to sculpture, fire chooses.
class sandhero_object : public hero_standin {
  COINVILLE_KIND(sandhero_object)

 public:
  double cannotmove = 0;  // 1 while a step runs

  void on_create() override;
  void on_key_pressed(engine::Key k) override;
  void on_timer(int n) override;
  void bind(engine::VarVisitor& v) override;

 private:
  void step_along(int direction);
  void choose();
};

// The sculptor walking down to the answer sculpture and giving his verdict.
class mansandend_object : public engine::Instance {
  COINVILLE_KIND(mansandend_object)

 public:
  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;
  void walk_up();

 private:
  void judge();
};

// "CHALLENGE  COMPLETED" or "CHALLENGE  FAILED"; then the judge leaves.
class sandend_object : public challenge_result {
  COINVILLE_KIND(sandend_object)

 public:
  sandend_object() : challenge_result(&control_object::gamesand) {}

 protected:
  void finish() override;
};

// The hero after the choice: back to the middle and up out of the room to beach07.
class sandheroend_object : public hero_standin {
  COINVILLE_KIND(sandheroend_object)

 public:
  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;
};

// ---------------------------------------------------------------- the surf

// A wave of water running up the shore from below the bottom edge, leaving its foam line.
class wavewater_object : public engine::Instance {
  COINVILLE_KIND(wavewater_object)

 public:
  wavewater_object();
  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;
};

class wavefoam_object : public engine::Instance {
  COINVILLE_KIND(wavefoam_object)

 public:
  wavefoam_object();
  void on_create() override;
  void on_step() override;
};

// The wet mark the foam leaves on the sand: it dries, and starts the next wave.
class wavesand_object : public engine::Instance {
  COINVILLE_KIND(wavesand_object)

 public:
  wavesand_object();
  void on_create() override;
  void on_timer(int n) override;
  void on_animation_end() override;
};

// ---------------------------------------------------------------- setting up

// Which sculpture stands on each spot in each layout, and where they stand after the change.
namespace sand_layouts {
enum sculpture { bird, boat, car, fish, radio, snail };
inline constexpr int spots = 6;
inline constexpr double spot_x[spots] = {100, 200, 300, 500, 600, 700};
extern const sculpture first_rows[6][spots];    // by sandorder 1..6
extern const sculpture changed_rows[6][spots];  // after five were moved
extern const sculpture answers[6];
// The answer sculpture's spot (0..5) in a layout, and the judge's x before it.
int answer_spot(int sandorder);
double answer_hero_x(int sandorder);
}  // namespace sand_layouts

void define_sand_sculptures(engine::GameDef& def);
// The sculptor and his first talk zone in beach07, and its picture.
void lay_out_beach07(engine::RoomDef& room);
// Room `sand`, kept between the two visits.
engine::RoomDef sand_room();

namespace sand_art {
void define_pictures(engine::GameDef& def);
engine::BackgroundPainter beach07_backdrop();
void paint_shore(engine::Image& img);
}  // namespace sand_art

}  // namespace coinville
