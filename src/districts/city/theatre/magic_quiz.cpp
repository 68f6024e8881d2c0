// The quiz after the magic show: the choice lines at the seller's three questions, their
// scoring on the lamps, and the verdict banner.
#include <array>

#include "core/bed/bed.h"
#include "core/game_state.h"
#include "core/score_lamps.h"
#include "core/text.h"
#include "core/var_names.h"
#include "districts/city/theatre/theatre.h"
#include "engine/numbers.h"

namespace coinville {

namespace {

using engine::Key;

// The answers in the order of the show's tables: value k is right when the show ran with k.
constexpr std::array<std::string_view, 6> bird_lines = {
    "BLUE,  GREEN,  YELLOW",   "BLUE,  GREEN,  RED",    "BLUE,  PURPLE,  YELLOW",
    "GREEN,  PURPLE,  YELLOW", "GREEN,  PURPLE,  RED",  "PURPLE,  RED,  YELLOW"};
constexpr std::array<std::string_view, 6> cabinet_lines = {"1,  2,  3", "1,  3,  2", "2,  1,  3",
                                                           "2,  3,  1", "3,  1,  2", "3,  2,  1"};

constexpr double line_x = 400, line_y = 362, arrows_x = 400, arrows_y = 380;

// One step through a choice; Left and Right wrap round at their own ends.
double wrap_step(double value, double step, double low, double high, double right_wrap) {
  const double next = value + step;
  if (engine::above(next, high)) return right_wrap;
  if (engine::below(next, low)) return high;
  return next;
}

std::string_view pick(const std::array<std::string_view, 6>& lines, double guess) {
  const int k = int(engine::whole(guess));
  return k >= 1 && k <= 6 ? lines[size_t(k - 1)] : std::string_view{};
}

}  // namespace

// One question: the talk values at which it is chosen and scored, its lamp and arrows, how
// its choice moves and shows, and whether it is right.
struct magicquestionscontrol_object::question {
  double choose_at, scored_at;
  int lamp;
  engine::KindId (*arrows)();
  double magicquestionscontrol_object::*guess;
  double low, high;   // Left below low wraps to high; Right above high wraps to low, or to 1
  double right_wrap;  // for the count, whose 0 is reached only with Left
  std::string (*line)(double guess);
  bool (*right)(const magicquestionscontrol_object& q, const control_object& state);
};

namespace {

using quiz = magicquestionscontrol_object;

const quiz::question questions[] = {
    {19, 20, 1, &engine::kind_id<arrowsbirds_object>, &quiz::birdguess, 1, 6, 1,
     [](double g) { return std::string(quiz::bird_line(g)); },
     [](const quiz& q, const control_object& s) { return engine::near(q.birdguess, s.magicbird); }},
    {23, 24, 2, &engine::kind_id<arrows_object>, &quiz::flowerguess, 0, 9, 1,
     [](double g) { return number_text(g); },
     [](const quiz& q, const control_object& s) {
       return (q.blueflowerselect == 1 && engine::near(q.flowerguess, s.magicflowerblue)) ||
              (q.redflowerselect == 1 && engine::near(q.flowerguess, s.magicflowerred));
     }},
    {28, 29, 3, &engine::kind_id<arrowsmagicbox_object>, &quiz::magicboxguess, 1, 6, 1,
     [](double g) { return std::string(quiz::cabinet_line(g)); },
     [](const quiz& q, const control_object& s) { return engine::near(q.magicboxguess, s.magicdoor); }},
};

}  // namespace

std::string_view magicquestionscontrol_object::bird_line(double guess) { return pick(bird_lines, guess); }
std::string_view magicquestionscontrol_object::cabinet_line(double guess) {
  return pick(cabinet_lines, guess);
}

// The question whose choice stands while the hero is frozen at the seller's window.
const magicquestionscontrol_object::question* magicquestionscontrol_object::current() const {
  if (!exactly_one<hero_object>() || first<hero_object>()->freeze != 1) return nullptr;
  const double talk = read(&city03control_object::talk);
  for (const question& q : questions)
    if (engine::near(talk, q.choose_at)) return &q;
  return nullptr;
}

void magicquestionscontrol_object::on_key_pressed(Key k) {
  if (k == Key::fire) {
    // The seller's talk has already moved on: the question it has just left is scored.
    const double talk = read(&city03control_object::talk);
    for (const question& q : questions)
      if (engine::near(talk, q.scored_at)) score(q);
    return;
  }
  if (k != Key::left && k != Key::right) return;
  const question* q = current();
  if (!q) return;
  double& guess = this->*(q->guess);
  guess = k == Key::right ? wrap_step(guess, 1, q->low, q->high, q->right_wrap)
                          : wrap_step(guess, -1, q->low, q->high, q->right_wrap);
  play("select1_sound");
}

void magicquestionscontrol_object::score(const question& q) {
  if (q.lamp == 3) {
    if (questionend != 0) return;  // the banner's presses score nothing more
    questionend = 1;
  }
  world().destroy_all(q.arrows());
  const control_object* state = first<control_object>();
  const bool right = state && q.right(*this, *state);
  if (right) questionpoints += 1;
  light_lamp(*this, q.lamp, right ? "hammerpointgreen_sprite" : "hammerpointred_sprite");
  play(right ? "happyface_sound" : "sadface_sound");
  create<talkarrow1_object>(750, 384);
}

void magicquestionscontrol_object::on_draw(engine::Canvas& c) {
  const question* q = current();
  if (!q) return;
  draw_text(c, *this, line_x, line_y, q->line(this->*(q->guess)), engine::white, engine::Align::center);
  if (world().count(q->arrows()) > 0) return;
  destroy_all<talkarrow1_object>();
  world().create(q->arrows(), arrows_x, arrows_y);
}

void magicquestionscontrol_object::bind(engine::VarVisitor& v) {
  v(NAMED(questionpoints))(NAMED(birdguess))(NAMED(flowerguess))(NAMED(magicboxguess))
   (NAMED(blueflowerselect))(NAMED(redflowerselect))(NAMED(questionend));
}

// ---------------------------------------------------------------- the verdict

magicend_object::magicend_object() : challenge_result(&control_object::gamemagic) {}

void magicend_object::finish() {
  write<city03control_object>(&city03control_object::talk, 30);
  write<city03control_object>(&city03control_object::talkarrow, 0);
  destroy_all<heromagicfinish_object>();
  destroy_all<hammerpoint1_object>();
  destroy_all<hammerpoint2_object>();
  destroy_all<hammerpoint3_object>();
  hero_object* hero = hero_back_at(theatre_street::window_x, theatre_street::ground_y);
  hero->set_sprite("herowalkup_sprite");
  hero->frame = 3;
  hero->image_speed = 0;
  hero->freeze = 1;
}

}  // namespace coinville
