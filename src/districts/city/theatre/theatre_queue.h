#pragma once
// The queue at the theatre's ticket window and the billboard over its door. One by one the
// queuers buy a ticket, walk to the door and vanish into the doorway as shadows, while a
// woman walks in and joins the end of the line; fifty steps after she has left the window
// the seller's talk zone opens. The billboard runs its lights and scrolls its panels.
#include <string_view>

#include "engine/world.h"

namespace coinville {

// ================================================================ the queue

// How one queuer looks and sounds, and how he stands when the room starts.
struct queuer_look {
  const char* walk;     // walking right; frame 3, still, standing in the line
  const char* walk_up;  // into the door; frame 3, still, facing the window
  const char* footstep;
};

// A queuer walks right at 2 px per step, stops on the exact x of each stop his `stopcount`
// still reaches (272, 332 and the window), turns up into the door at x 516 and becomes his
// shadow at the doorway line.
class theatre_queuer : public engine::Instance {
  COINVILLE_KIND(theatre_queuer)

 public:
  static constexpr double first_spot = 272, second_spot = 332;
  static constexpr double spot_wait = 430, window_wait = 400;

  double stopcount = 0;  // stops still ahead: 3, 2, 1 the window, 0 at it and after

  void on_step() override;
  void on_timer(int n) override;
  void bind(engine::VarVisitor& v) override;

 protected:
  explicit theatre_queuer(queuer_look look) : look_(look) { depth = 10; }
  void stand_in_line(double wait);  // frame 3 of the walk, still
  void face_window(double wait);    // frame 3 of the walk up, still
  // What leaving the window does to the seller: by default her short wave.
  virtual void leave_window();
  // At the window: the last queuer also opens the talk zone later.
  virtual void at_window() {}
  virtual engine::KindId shadow() const = 0;

 private:
  void walk_on();
  queuer_look look_;
};

// The queuer's silhouette in the lobby: 50 steps to the right, then gone.
class queuer_shadow : public engine::Instance {
  COINVILLE_KIND(queuer_shadow)

 public:
  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;

 protected:
  queuer_shadow(const char* picture, const char* footstep) : picture_(picture), footstep_(footstep) {
    depth = 10;
  }

 private:
  const char* picture_;
  const char* footstep_;
};

// womanline1_object's shadow is womanlineshadow1_object, showing womanlineshadow1_sprite.
#define COINVILLE_QUEUE_SHADOW(stem, number, footstep)                                       \
  class stem##shadow##number##_object : public queuer_shadow {                              \
    COINVILLE_KIND(stem##shadow##number##_object)                                           \
                                                                                             \
   public:                                                                                   \
    stem##shadow##number##_object() : queuer_shadow(#stem "shadow" #number "_sprite", footstep) {} \
  };
COINVILLE_QUEUE_SHADOW(womanline, 1, "footstep2_sound")
COINVILLE_QUEUE_SHADOW(manline, 1, "footstep1_sound")
COINVILLE_QUEUE_SHADOW(manline, 2, "footstep1_sound")
COINVILLE_QUEUE_SHADOW(womanline, 2, "footstep2_sound")
COINVILLE_QUEUE_SHADOW(manline, 3, "footstep1_sound")
#undef COINVILLE_QUEUE_SHADOW

// The first in the line, already at the window.
class womanline1_object : public theatre_queuer {
  COINVILLE_KIND(womanline1_object)

 public:
  womanline1_object();
  void on_create() override;

 protected:
  engine::KindId shadow() const override { return engine::kind_id<womanlineshadow1_object>(); }
};

// Next at the window.
class manline1_object : public theatre_queuer {
  COINVILLE_KIND(manline1_object)

 public:
  manline1_object();
  void on_create() override;

 protected:
  engine::KindId shadow() const override { return engine::kind_id<manlineshadow1_object>(); }
};

// Two spots back.
class manline2_object : public theatre_queuer {
  COINVILLE_KIND(manline2_object)

 public:
  manline2_object();
  void on_create() override;

 protected:
  engine::KindId shadow() const override { return engine::kind_id<manlineshadow2_object>(); }
};

// The woman who joined the line, the last of it: 50 steps after she has left the window her
// timer opens the seller's talk zone.
class womanline2_object : public theatre_queuer {
  COINVILLE_KIND(womanline2_object)

 public:
  static constexpr int zone_timer = 1;

  womanline2_object();
  void on_create() override;
  void on_timer(int n) override;

 protected:
  void leave_window() override;
  void at_window() override;
  engine::KindId shadow() const override { return engine::kind_id<womanlineshadow2_object>(); }
};

// The man who buys the last ticket after the hero has said NO: he walks in from the left,
// straight to the window, and 50 steps after he has left it the seller can talk again.
class manline3_object : public theatre_queuer {
  COINVILLE_KIND(manline3_object)

 public:
  static constexpr int zone_timer = 1;

  manline3_object();
  void on_create() override;
  void on_timer(int n) override;

 protected:
  void leave_window() override;
  void at_window() override;
  engine::KindId shadow() const override { return engine::kind_id<manlineshadow3_object>(); }
};

// The woman walking in from the left; on the theatre's street she joins the line at x 212.
class womancity_object : public engine::Instance {
  COINVILLE_KIND(womancity_object)

 public:
  womancity_object() { depth = 10; }
  void on_create() override;
  void on_step() override;
};

// ================================================================ the billboard

// The billboard's bulbs: four phases of 500 steps, the third and fourth a mirror of the
// second and first.
class billboardpattern_object : public engine::Instance {
  COINVILLE_KIND(billboardpattern_object)

 public:
  billboardpattern_object() { depth = 30; }
  void on_create() override;
  void on_timer(int n) override;
};

// A scrolling panel of the billboard: 8 px to the left every 3 steps, drawn inside the
// billboard's face, until it reaches its end x and hands over to the next panel.
class billboard_panel : public engine::Instance {
  COINVILLE_KIND(billboard_panel)

 public:
  static constexpr double start_x = 566, at_y = 80;
  static constexpr double face_left = 166, face_right = 566;

  billboard_panel() { depth = 29; }
  void on_create() override;
  void on_timer(int n) override;
  void on_step() override;
  void on_draw(engine::Canvas& c) override;
  std::string_view text() const { return text_; }
  double end_x() const { return end_x_; }

 protected:
  billboard_panel(double end_x, const char* text) : end_x_(end_x), text_(text) { depth = 29; }
  virtual engine::KindId next() const = 0;

 private:
  double end_x_;
  const char* text_;
};

class billboardtext1_object : public billboard_panel {
  COINVILLE_KIND(billboardtext1_object)

 public:
  billboardtext1_object();

 protected:
  engine::KindId next() const override;  // 3 once the show is past, 5 after the first round, else 2
};
class billboardtext2_object : public billboard_panel {
  COINVILLE_KIND(billboardtext2_object)

 public:
  billboardtext2_object();

 protected:
  engine::KindId next() const override;
};
class billboardtext3_object : public billboard_panel {
  COINVILLE_KIND(billboardtext3_object)

 public:
  billboardtext3_object();

 protected:
  engine::KindId next() const override;
};
class billboardtext4_object : public billboard_panel {
  COINVILLE_KIND(billboardtext4_object)

 public:
  billboardtext4_object();

 protected:
  engine::KindId next() const override;
};
class billboardtext5_object : public billboard_panel {
  COINVILLE_KIND(billboardtext5_object)

 public:
  billboardtext5_object();

 protected:
  engine::KindId next() const override;
};

void define_theatre_queue(engine::GameDef& def);

}  // namespace coinville
