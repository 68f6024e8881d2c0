#pragma once
// The title screen: nine short scenes of the hero at the town's pastimes, one after another
// for ever, with the blinking title picture between them. Fire starts a new game by way of
// the introduction; Escape ends the program.
#include "core/var_names.h"
#include "engine/world.h"

namespace coinville {

// The screen's controller, placed in the room.
class titlecontrol_object : public engine::Instance {
  COINVILLE_KIND(titlecontrol_object)

 public:
  titlecontrol_object() { depth = -100; }  // its stage front is drawn over the scenes

  double heroselect = 0;  // the scene to start next, 0..8; 9 stands for 0 again
  // timer 0: set by the title picture to start the next scene

  void bind(engine::VarVisitor& v) override { v(NAMED(heroselect)); }
  void on_create() override;
  void on_timer(int n) override;
  void on_key_pressed(engine::Key k) override;
  void on_draw(engine::Canvas& c) override;

 private:
  void start_scene(int number);
};

// The game's title picture between two scenes: blinks for 145 steps, then the next scene.
class titletext_object : public engine::Instance {
  COINVILLE_KIND(titletext_object)

 public:
  titletext_object() { depth = -200; }
  void on_create() override;
  void on_timer(int n) override;
};

// What every scene's actor shares: walking, stopping once, and the end of the scene.
class title_actor : public engine::Instance {
 public:
  double heromove = 0;  // 0 until the actor has made its stop, then 1

 protected:
  void walk(const char* sprite, double speed);
  void pose(const char* sprite, double animation_speed = 0);
  // True once, in the step in which the walking actor stands at x.
  bool arrives_at(double at_x, const char* walking_sprite);
  // Ends the scene: the title picture comes, the actor and its props go.
  void end_scene();
  virtual void remove_props() {}
};

// 0: walks in, cheers, walks on.
class titleherowin_object : public title_actor {
  COINVILLE_KIND(titleherowin_object)

 public:
  void bind(engine::VarVisitor& v) override { v(NAMED(heromove)); }
  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;
};

// 1: rides across on a skateboard.
class titleheroskate_object : public title_actor {
  COINVILLE_KIND(titleheroskate_object)

 public:
  void on_create() override;
  void on_step() override;
};

// 2: plays at a small arcade cabinet.
class titleheroarcade_object : public title_actor {
  COINVILLE_KIND(titleheroarcade_object)

 public:
  void bind(engine::VarVisitor& v) override { v(NAMED(heromove)); }
  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;

 private:
  void remove_props() override;
};

// 3: the waiter, whose order runs through the diner's items.
class titleherodiner_object : public title_actor {
  COINVILLE_KIND(titleherodiner_object)

 public:
  void bind(engine::VarVisitor& v) override { v(NAMED(heromove)); }
  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;

 private:
  void remove_props() override;
};

// 4: a balloon rises with the hero aboard.
class titleheroballoon_object : public title_actor {
  COINVILLE_KIND(titleheroballoon_object)

 public:
  void on_create() override;
  void on_step() override;
};

// 5: the fighter: his stance and nine kicks.
class titleherofight_object : public title_actor {
  COINVILLE_KIND(titleherofight_object)

 public:
  double dojomanmoves = 0;  // kicks ended so far

  void bind(engine::VarVisitor& v) override { v(NAMED(heromove))(NAMED(dojomanmoves)); }
  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;

 private:
  void kick();
};

// 6: climbs down a vine.
class titleheroclimb_object : public title_actor {
  COINVILLE_KIND(titleheroclimb_object)

 public:
  void on_create() override;
  void on_step() override;

 private:
  void remove_props() override;
};

// 7: runs and slides.
class titleherorun_object : public title_actor {
  COINVILLE_KIND(titleherorun_object)

 public:
  void on_create() override;
  void on_step() override;
};

// 8: sits on a bench, leans back, gets up.
class titleherobench_object : public title_actor {
  COINVILLE_KIND(titleherobench_object)

 public:
  void bind(engine::VarVisitor& v) override { v(NAMED(heromove)); }
  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;

 private:
  void remove_props() override;
};

// The waiter's order: the diner's items in turn, then it walks along with him.
class titledinerorder_object : public engine::Instance {
  COINVILLE_KIND(titledinerorder_object)

 public:
  titledinerorder_object() { depth = -5; }  // on the tray, in front of the waiter
  double changes = 0;  // how many times its item has changed

  void bind(engine::VarVisitor& v) override { v(NAMED(changes)); }
  void on_create() override;
  void on_timer(int n) override;
};

// Props that only show their picture.
class titlearcadesmall_object : public engine::Instance {
  COINVILLE_KIND(titlearcadesmall_object)

 public:
  titlearcadesmall_object() { depth = 10; }
  void on_create() override;
};

class titlearcadesmallflash_object : public engine::Instance {
  COINVILLE_KIND(titlearcadesmallflash_object)

 public:
  titlearcadesmallflash_object() { depth = 5; }
  void on_create() override;
};

class titlebench_object : public engine::Instance {
  COINVILLE_KIND(titlebench_object)

 public:
  titlebench_object() { depth = 10; }
  void on_create() override;
};

// A hanging vine (also what the zoo's climbers hang on).
class vine_object : public engine::Instance {
  COINVILLE_KIND(vine_object)

 public:
  vine_object() { depth = 10; }
  void on_create() override;
};

void define_title(engine::GameDef& def);
void define_title_art(engine::GameDef& def);
// The room's picture: the stage with its backdrop, floor and footlights.
void title_stage_backdrop(engine::Image& image);
void define_title_sounds(engine::GameDef& def);

}  // namespace coinville
