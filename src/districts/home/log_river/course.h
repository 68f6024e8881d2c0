#pragma once
// The log river of room `log`, seen from above: the course that its controller builds when
// the room starts (nineteen rows with one drifting log each, the still log with the toy boat,
// ripples all the way down), the seven log kinds, the bank, the ripples and the splash drops.
// The screen never moves: while the hero jumps, every piece of the course moves up 4 px per
// step, 100 px per jump, so that the next row arrives under him.
#include <string_view>
#include <vector>

#include "core/splash_drop.h"
#include "engine/world.h"

namespace coinville {

// ---------------------------------------------------------------- the scroll

inline constexpr double course_scroll = 4;  // px per step while the hero jumps

// Whether the course moves up in this step: exactly one loghero_object exists and he shows
// his jumping picture.
bool course_scrolls(const engine::Instance& by);
// Moves a piece of the course up when it scrolls.
void scroll_with_course(engine::Instance& piece);

// ---------------------------------------------------------------- the logs

// The seven log kinds: picture, sideways speed and turning points. `logtype` 1 to 6 is what a row draws;
// the still log of the goal row has none (0), no speed and never turns.
struct log_kind {
  std::string_view object;
  int logtype;
  std::string_view picture;
  double speed;       // px per step sideways
  double right_turn;  // a log drifting right turns left once x is at least this
  double left_turn;   // a log drifting left turns right once x is at most this
};

inline constexpr log_kind log_kinds[] = {
    {"logbigslow_object", 1, "logbig_sprite", 2, 652, 148},
    {"logbigfast_object", 2, "logbig_sprite", 4, 650, 150},
    {"logmediumslow_object", 3, "logmedium_sprite", 2, 692, 108},
    {"logmediumfast_object", 4, "logmedium_sprite", 4, 692, 108},
    {"logsmallslow_object", 5, "logsmall_sprite", 2, 732, 68},
    {"logsmallfast_object", 6, "logsmall_sprite", 4, 730, 70},
    {"logsmallstill_object", 0, "logsmall_sprite", 0, 0, 0},
};

// The row of the table for a kind's name, and for a drawn logtype (null when none).
const log_kind& log_kind_named(std::string_view object);
const log_kind* log_kind_of_type(int logtype);

// Every log, of all seven kinds: footing for the hero's landing test. A group: never made.
class river_log : public engine::Instance {
  COINVILLE_KIND(river_log)

 public:
  void on_create() override;  // its picture from frame 0, at 0.1 frames per step

 protected:
  explicit river_log(std::string_view object);
  const log_kind& facts() const { return facts_; }

 private:
  const log_kind& facts_;
};

// A log that drifts to and fro across the river and carries a standing hero along.
class drifting_log : public river_log {
 public:
  double directionselect = 0;  // 1 drifting right, 2 drifting left: drawn at creation

  void on_create() override;
  void on_step() override;  // scroll, turn, move (and carry), and go once far above
  void bind(engine::VarVisitor& v) override;

 protected:
  using river_log::river_log;

 private:
  void carry_hero(double dx) const;
};

class logbigslow_object : public drifting_log {
  COINVILLE_KIND(logbigslow_object)

 public:
  logbigslow_object() : drifting_log(kind_name) {}
};

class logbigfast_object : public drifting_log {
  COINVILLE_KIND(logbigfast_object)

 public:
  logbigfast_object() : drifting_log(kind_name) {}
};

class logmediumslow_object : public drifting_log {
  COINVILLE_KIND(logmediumslow_object)

 public:
  logmediumslow_object() : drifting_log(kind_name) {}
};

class logmediumfast_object : public drifting_log {
  COINVILLE_KIND(logmediumfast_object)

 public:
  logmediumfast_object() : drifting_log(kind_name) {}
};

class logsmallslow_object : public drifting_log {
  COINVILLE_KIND(logsmallslow_object)

 public:
  logsmallslow_object() : drifting_log(kind_name) {}
};

class logsmallfast_object : public drifting_log {
  COINVILLE_KIND(logsmallfast_object)

 public:
  logsmallfast_object() : drifting_log(kind_name) {}
};

// The still log of the goal row, where the toy boat lies: it only scrolls.
class logsmallstill_object : public river_log {
  COINVILLE_KIND(logsmallstill_object)

 public:
  logsmallstill_object() : river_log(kind_name) {}
  void on_step() override;
};

// ---------------------------------------------------------------- the course

// The rows of the course from the bank down, 100 px apart, the first row's line at y 242.
enum class river_row { drifting_log, goal, open_water };

struct course_stretch {
  int rows;
  river_row row;
};

inline constexpr course_stretch course_table[] = {
    {19, river_row::drifting_log},
    {1, river_row::goal},
    {9, river_row::open_water},
};

inline constexpr double first_row_line = 242, row_spacing = 100;

// The course table row by row.
std::vector<river_row> course_rows();
// Where the ripples of row k lie, relative to its line: 35 and 65 px below it, and in the
// first row also 35 px above.
std::vector<double> ripple_offsets(int row);

// The river's controller: builds the whole course once, when the room starts.
class logcontrol_object : public engine::Instance {
  COINVILLE_KIND(logcontrol_object)

 public:
  double loglocation = 0;  // the row being built: its distance below the first row's line
  double logtype = 0;      // the kind drawn for the current row, 1 to 6

  void on_create() override;
  void bind(engine::VarVisitor& v) override;

 private:
  void build_row(river_row row, int index);
  void make_ripples(int index, double line);
};

// The bank the hero walks down onto, placed in the room: it scrolls away with the course.
class loggrass_object : public engine::Instance {
  COINVILLE_KIND(loggrass_object)

 public:
  loggrass_object();
  void on_create() override;
  void on_step() override;
};

// ---------------------------------------------------------------- water

// A ripple on the water: it plays, rests on its last frame for a while, and plays again
// somewhere else on its line. It scrolls with the course and is never removed.
class logwater_object : public engine::Instance {
  COINVILLE_KIND(logwater_object)

 public:
  double waterpause = 0;  // 0 playing, 1 resting

  logwater_object();
  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;
  void on_animation_end() override;
  void bind(engine::VarVisitor& v) override;
};

// The drops thrown up when the hero falls in: they rise at 10 px per step, fall on frame 1
// after 16 steps, and are gone once they fall back below y 140.
inline constexpr splash_throw river_splash{.rise = 10, .gravity = 0.55, .drift = 0,
                                           .turn_steps = 16, .gone_below = 140};

class logdropright_object : public splash_drop {
  COINVILLE_KIND(logdropright_object)

 public:
  logdropright_object() : splash_drop("dropright_sprite", with_drift(river_splash, 2)) {}
};

class logdropleft_object : public splash_drop {
  COINVILLE_KIND(logdropleft_object)

 public:
  logdropleft_object() : splash_drop("dropleft_sprite", with_drift(river_splash, -2)) {}
};

class logdropmiddle_object : public splash_drop {
  COINVILLE_KIND(logdropmiddle_object)

 public:
  logdropmiddle_object() : splash_drop("dropmiddle_sprite", river_splash) {}
};

// Drawing order of the course, back to front: ripples, the bank, logs, the boat; the hero
// and the drops (at their depth of -10) are in front of them all.
inline constexpr double ripple_depth = 40, bank_depth = 30, log_depth = 20, boat_depth = 10;

void define_course(engine::GameDef& def);

}  // namespace coinville
