// The billboard over the theatre's door: its bulbs' four phases, and the panels that scroll
// across its face, two of them only while the magic show is still to come.
#include "core/game_state.h"
#include "core/text.h"
#include "districts/city/theatre/theatre_queue.h"
#include "engine/numbers.h"

namespace coinville {

namespace {

// Drives two separate loops over the theatre's door. The bulbs pass through four timers, each
// arming the next, while a panel of text moves left in strides until it reaches its own end
// position, then creates its successor and destroys itself. The order of the announcements lies in
// the next() methods, and the first panel's is the one that looks at the game's state.
constexpr double phase_steps = 500;
constexpr double panel_stride = 8, panel_beat = 3;
constexpr engine::Color panel_colour = engine::Color::bgr(65535);  // yellow
constexpr int face_top = 68, face_height = 26;

void show_pattern(engine::Instance& bulbs, const char* picture, double animation) {
  bulbs.set_sprite(picture);
  bulbs.frame = 0;
  bulbs.image_speed = animation;
}

}  // namespace

// ---------------------------------------------------------------- the bulbs

void billboardpattern_object::on_create() {
  show_pattern(*this, "billboardpattern1_sprite", 0.2);
  timer[0] = phase_steps;
}

// One round is patterns 1, 2, 3, 2 at 500 steps each, 2000 in all. Pattern 2 comes twice, so the
// timer's number, not the picture, tells whether 3 or 1 follows.
void billboardpattern_object::on_timer(int n) {
  switch (n) {
    case 0:
      show_pattern(*this, "billboardpattern2_sprite", 0.05);
      timer[1] = phase_steps;
      break;
    case 1:
      show_pattern(*this, "billboardpattern3_sprite", 0.25);
      timer[2] = phase_steps;
      break;
    case 2:
      show_pattern(*this, "billboardpattern2_sprite", 0.05);
      timer[3] = phase_steps;
      break;
    case 3:
      show_pattern(*this, "billboardpattern1_sprite", 0.2);
      timer[0] = phase_steps;
      break;
    default:
      break;
  }
}

// ---------------------------------------------------------------- the panels

billboardtext1_object::billboardtext1_object()
    : billboard_panel(-866, "WELCOME  TO  THE  CITY  THEATRE!   -   THE  BEST  SHOWS  IN  TOWN,  "
                            "EVERY  DAY!") {}
// The first argument is the x at which the panel hands over, so a longer text needs one further
// left.
billboardtext2_object::billboardtext2_object()
    : billboard_panel(-1586, "TODAY  ONLY:  THE  GREAT  MARVELLO  AND  HIS  MAGIC  SHOW!   -   "
                             "BIRDS  FROM  A  HAT,  FLOWERS  FROM  NOWHERE  AND  A  "
                             "TELEPORTATION  YOU  WILL  NEVER  FORGET!") {}
billboardtext3_object::billboardtext3_object()
    : billboard_panel(-2450, "COMING  SOON:  THE  CITY  ORCHESTRA  PLAYS  THE  TOWN'S  "
                             "FAVOURITE  TUNES.   -   NEXT  MONTH:  THE  DANCING  DOGS  OF  "
                             "MADAME  FIFI.   -   BOOK  YOUR  SEATS  AT  THE  WINDOW!   -   "
                             "CHILDREN  HALF  PRICE!") {}
billboardtext4_object::billboardtext4_object()
    : billboard_panel(-2378, "THE  CITY  THEATRE:  A  SHOW  EVERY  DAY  FOR  ALL  THE  FAMILY!   "
                             "-   COMEDY,  MUSIC  AND  MAGIC  SINCE  1921.   -   PLEASE  KEEP  "
                             "QUIET  DURING  THE  SHOW.   -   THANK  YOU!") {}
billboardtext5_object::billboardtext5_object()
    : billboard_panel(-1618, "LAST  TICKETS  FOR  TODAY'S  MAGIC  SHOW  AT  THE  WINDOW!   -   "
                             "HURRY,  HURRY:  THE  GREAT  MARVELLO  IS  WAITING  FOR  YOU!") {}

// The show's panels go once it is past; its long announcement runs only the first time.
engine::KindId billboardtext1_object::next() const {
  // A new game runs 1, 2, 3, 4, 1, 5, 3, 4 and then repeats from 1 with 5; once magicplay is 1 it
  // runs 1, 3, 4. Testing magicplay first keeps both show panels out.
  if (read(&control_object::magicplay) == 1) return engine::kind_id<billboardtext3_object>();
  if (read(&control_object::billboard) == 1) return engine::kind_id<billboardtext5_object>();
  // Asking for the successor changes the game's state, so next() must be called just once per
  // handover.
  write(&control_object::billboard, 1);
  return engine::kind_id<billboardtext2_object>();
}
engine::KindId billboardtext2_object::next() const { return engine::kind_id<billboardtext3_object>(); }
engine::KindId billboardtext3_object::next() const { return engine::kind_id<billboardtext4_object>(); }
engine::KindId billboardtext4_object::next() const { return engine::kind_id<billboardtext1_object>(); }
engine::KindId billboardtext5_object::next() const { return engine::kind_id<billboardtext3_object>(); }

void billboard_panel::on_create() {
  x -= panel_stride;
  timer[0] = panel_beat;
}

void billboard_panel::on_timer(int n) {
  if (n != 0) return;
  x -= panel_stride;
  timer[0] = panel_beat;
}

void billboard_panel::on_step() {
  // x must meet end_x_ on a stride, or the panel runs on and no successor comes. The five ends
  // differ by multiples of 8, such as -866 and -1586 by 720, or 90 strides, so one start_x can
  // serve them all. A new end has to keep to that grid.
  if (!engine::near(x, end_x_)) return;
  world().create(next(), start_x, at_y);
  destroy();
}

// Only what lies on the billboard's face shows.
void billboard_panel::on_draw(engine::Canvas& c) {
  // The clip has to be lifted again after the text, or it would cut off what is drawn next.
  c.set_clip(int(face_left), face_top, int(face_right - face_left), face_height);
  draw_text(c, *this, x, y, text_, panel_colour);
  c.reset_clip();
}

}  // namespace coinville
