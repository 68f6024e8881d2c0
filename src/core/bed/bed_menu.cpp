// The bed menu: the choice of EXIT, SAVE and LOAD, and what fire does with it.
#include <iostream>

#include "core/bed/bed.h"
#include "core/hero.h"
#include "core/notices.h"
#include "core/text.h"
#include "core/var_names.h"

namespace coinville {

namespace {

using engine::Key;

constexpr double arrows_x = 400, arrows_y = 380;
constexpr double line_x = 400, line_y = 362;

// What the bed says after a save or a load: each is a notice of its own.
constexpr std::string_view bed_notices[] = {notice_text::saved, notice_text::not_saved,
                                            notice_text::nothing_saved, notice_text::unreadable};

// A slot that could not be written or read: the player is told on the screen, and the
// reason goes to the terminal.
void report_failure(const engine::SlotResult& result) {
  std::cerr << "coinville: " << result.reason << '\n';
}

const char* const choice_words[] = {"EXIT", "SAVE", "LOAD"};

}  // namespace

void saveloadcontrol_object::on_create() {
  // The menu's line takes the place of the word of the last save or load.
  if (notice_showing(world())) world().end_notice();
  saveloadselect = exit_choice;
  create<arrowsmagicbox_object>(arrows_x, arrows_y);
}

void saveloadcontrol_object::on_key_pressed(Key k) {
  if (k == Key::right) return change_choice(+1);
  if (k == Key::left) return change_choice(-1);
  if (k == Key::fire) choose();
}

// The choice goes round: past LOAD comes EXIT again, before EXIT comes LOAD.
void saveloadcontrol_object::change_choice(double by) {
  if (exists<hero_object>()) return;
  play("select1_sound");
  saveloadselect += by;
  if (saveloadselect > load_choice) saveloadselect = exit_choice;
  if (saveloadselect < exit_choice) saveloadselect = load_choice;
}

// The hero always gets up first, so a saved game holds him standing beside the empty bed,
// with no menu. A save says whether it was made; a load that finds no good slot says why
// and leaves him there, and the game goes on.
void saveloadcontrol_object::choose() {
  get_hero_up();
  destroy_all<arrowsmagicbox_object>();
  destroy();
  if (saveloadselect == save_choice) save();
  if (saveloadselect == load_choice) load();
}

void saveloadcontrol_object::save() {
  const engine::SlotResult saved = world().save_slot(slot);
  if (!saved) report_failure(saved);
  show_notice(world(), saved ? notice_text::saved : notice_text::not_saved, notice_steps);
}

void saveloadcontrol_object::load() {
  const engine::SlotResult loaded = world().load_slot(slot);
  if (loaded) return;
  report_failure(loaded);
  const bool none = loaded.status == engine::SlotResult::Status::missing;
  show_notice(world(), none ? notice_text::nothing_saved : notice_text::unreadable, notice_steps);
}

bool saveloadcontrol_object::notice_showing(const engine::World& world) {
  for (std::string_view text : bed_notices)
    if (notice_shows(world, text)) return true;
  return false;
}

void saveloadcontrol_object::get_hero_up() {
  bed_object* bed = first<bed_object>();
  if (!bed || !bed->shows("bed2_sprite")) return;
  bed->set_sprite("bed1_sprite");
  bed->frame = 0;
  hero_object* hero = create<hero_object>(wake_x, wake_y);
  hero->set_sprite("herostandleft_sprite");
}

void saveloadcontrol_object::on_draw(engine::Canvas& c) {
  const int choice = int(saveloadselect) - 1;
  if (choice < 0 || choice > 2) return;
  draw_text(c, *this, line_x, line_y, choice_words[choice], engine::white, engine::Align::center);
}

void saveloadcontrol_object::bind(engine::VarVisitor& v) { v(NAMED(saveloadselect)); }

bool arrowsmagicbox_object::gone() const { return exists<arrow_object>(); }

}  // namespace coinville
