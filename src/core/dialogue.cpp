// The room controller's dialogue: talk start, talk arrow, questions, answers, the drawing
// of the current line and the running of branch ends.
#include "core/game_state.h"
#include "core/text.h"
#include "core/talk.h"
#include "engine/numbers.h"

namespace coinville {

using engine::Align;
using engine::Key;

namespace {
constexpr double line_x = 400, line_y = 362;
constexpr double yes_x = 300, no_x = 500;
constexpr double talkarrow_x = 750, talkarrow_y = 384;
}  // namespace

talk_if operator&&(talk_if a, talk_if b) {
  return talk_if([a = std::move(a), b = std::move(b)](const talk_controller& c) {
    return a(c) && b(c);
  });
}

talk_if operator!(talk_if a) {
  return talk_if([a = std::move(a)](const talk_controller& c) { return !a(c); });
}

talk_if answered(double value) {
  return talk_if([value](const talk_controller& c) { return engine::near(c.answer, value); });
}

bool talk_controller::in_talk() const {
  return exactly_one<hero_object>() && hero()->freeze == 1;
}

const talk_row* talk_controller::current_row() const {
  for (const talk_row& row : lines())
    if (engine::near(row.talk, talk) && row.when(*this)) return &row;
  return nullptr;
}

// ---------------------------------------------------------------- step

void talk_controller::on_step() {
  room_controller::on_step();
  start_talk_on_fire();
  keep_talk_arrow();
  put_question();
}

void talk_controller::start_talk_on_fire() {
  hero_object* h = hero();
  if (!h || read(&control_object::interact) != 1 || h->pressfire != 1 || !may_start_talk())
    return;
  destroy_all<block2_object>();
  h->freeze = 1;
  on_talk_start(*h);
  play("talk_sound");
}

// One arrow per line run. An arrow that an earlier run left behind gives way to the new one:
// a host whose room is kept while the hero plays a challenge elsewhere still holds the
// offer's arrow when he comes back frozen, and the two would blink out of step.
void talk_controller::keep_talk_arrow() {
  if (talkarrow != 0 || !in_talk()) return;
  destroy_all<talkarrow1_object>();
  create<talkarrow1_object>(talkarrow_x, talkarrow_y);
  talkarrow = 1;
}

// A question is put once: the first when no question has been put since the last launch,
// the second right after a first one.
void talk_controller::put_question() {
  const talk_row* row = current_row();
  if (!row || row->question == 0 || !engine::near(select, row->question - 1)) return;
  create<arrow_object>(arrow_object::yes_x, arrow_object::at_y);
  select = row->question;
}

// ---------------------------------------------------------------- fire

void talk_controller::on_key_pressed(Key k) {
  if (k != Key::fire || question_pending()) return;
  take_answer();
  advance_talk();
}

// A question reached after this step's step handlers (by a row's action in the drawing) has
// no pointer until the next step's step handlers, which run after that step's presses. A
// press meanwhile would find no answer and move the talk past every row: it counts only
// once the pointer stands.
bool talk_controller::question_pending() const {
  const talk_row* row = current_row();
  return row && row->question != 0 && engine::near(select, row->question - 1);
}

void talk_controller::take_answer() {
  const talk_row* row = current_row();
  if (!row || row->question == 0) return;
  const double first_answer = row->question == 1 ? 1 : 3;
  if (const arrow_object* pointer = first<arrow_object>()) {
    if (engine::near(pointer->x, arrow_object::yes_x)) answer = first_answer;
    if (engine::near(pointer->x, arrow_object::no_x)) answer = first_answer + 1;
  }
  talkarrow = 0;
  destroy_all<arrow_object>();
}

void talk_controller::advance_talk() {
  if (!in_talk()) return;
  play("talk_sound");
  talk += 1;
}

// ---------------------------------------------------------------- drawing

void talk_controller::on_draw(engine::Canvas& c) { draw_talk(c); }

void talk_controller::draw_talk(engine::Canvas& c) {
  if (!in_talk()) return;
  const talk_row* row = current_row();
  if (!row) return;
  if (row->question != 0) {
    draw_text(c, *this, yes_x, line_y, "YES", engine::white, Align::center);
    draw_text(c, *this, no_x, line_y, "NO", engine::white, Align::center);
  } else if (row->text.make) {
    draw_text(c, *this, line_x, line_y, row->text.make(*this), engine::white, Align::center);
  } else if (!row->line.empty()) {
    draw_text(c, *this, line_x, line_y, row->line, engine::white, Align::center);
  }
  row->action(*this);
}

void talk_controller::end_talk(double next_talk) {
  destroy_all<talkarrow1_object>();
  if (hero_object* h = hero()) h->freeze = 0;
  talk = next_talk;
  talkarrow = 0;
}

void talk_controller::end_only_talk() {
  destroy_all<talkarrow1_object>();
  if (hero_object* h = hero()) h->freeze = 0;
}

}  // namespace coinville
