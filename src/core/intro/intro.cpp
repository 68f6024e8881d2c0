#include "core/intro/intro.h"

#include "core/game_state.h"
#include "engine/numbers.h"
#include "core/text.h"

namespace coinville {
namespace {

// Space, Enter, Z and X fire here, and E, which the game's prompts name; Alt fires only
// once the game state has mapped it.
constexpr engine::Key fire_keys[] = {engine::Key::space, engine::Key::enter, engine::Key::z,
                                     engine::Key::x, engine::Key::e};

struct StoryLine {
  double offset;
  const char* text;
};
constexpr StoryLine story[] = {
    {0, "Finally a game room in the city"},
    {30, "I've always wanted this"},
    {60, "And now I can lie with the most beautiful video games,"},
    {90, "I can not wait !"},
    {120, "But unfortunately I do not have a dollar"},
    {150, "SO  YOU'LL  HAVE  TO  FIND  A  WAY  TO"},
    {180, "EARN  SOME  COINS  FIRST!"},
    {240, "GOOD  LUCK!"},
};

constexpr double slow = 0.4, fast = 2;
constexpr double gone = -250;  // the last line then stands at -10

}  // namespace

void introductioncontrol_object::on_create() { create<introductiontextcontrol_object>(400, 360); }

void introductiontextcontrol_object::on_create() {
  for (engine::Key k : fire_keys) input().map(k, engine::Key::fire);
  ctrlpress = 0;
}

void introductiontextcontrol_object::on_key_held(engine::Key k) {
  if (k == engine::Key::fire) ctrlpress = 1;
}

void introductiontextcontrol_object::on_key_pressed(engine::Key k) {
  if (k == engine::Key::escape) world().restart_game();
}

void introductiontextcontrol_object::on_key_released(engine::Key k) {
  if (k == engine::Key::fire) ctrlpress = 0;
}

void introductiontextcontrol_object::on_step() {
  // A held touch or mouse button speeds the story up; only letting go of fire slows it.
  if (input().touching()) ctrlpress = 1;
  y -= ctrlpress == 1 ? fast : slow;
  if (!engine::below(y, gone)) return;
  if (!exists<control_object>()) create<control_object>(0, 0);
  world().goto_room("home01");
}

void introductiontextcontrol_object::on_draw(engine::Canvas& c) {
  for (const StoryLine& line : story) draw_text(c, *this, 400, y + line.offset, line.text, engine::white, engine::Align::center);
}

void define_intro(engine::GameDef& def) {
  def.kinds.add<introductioncontrol_object>();
  def.kinds.add<introductiontextcontrol_object>();
  engine::RoomDef room{.name = "introduction", .background = introduction_sky};
  room.place<introductioncontrol_object>(0, 0);
  def.rooms.add(std::move(room));
}

}  // namespace coinville
