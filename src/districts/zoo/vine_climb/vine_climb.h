#pragma once
// The vine climb: six screens of hanging vines above the water, whose red flowers the hero
// picks while they shoot thorns at him and, higher up, coconuts fall. The course (the start
// walker, "GET  READY", the record of the climb, the climb to the exit vine and out of the
// top, the win and the result), the climbing hero and his falls, the flowers and thorns, and
// the coconuts.
#include <string_view>

#include "core/challenge.h"
#include "engine/world.h"

namespace coinville {

// A climber's pictures in a hop and once it has caught a vine (hanging or climbing on),
// facing right (left of the vine) and left.
struct climber_pictures {
  std::string_view jump_right, jump_left, caught_right, caught_left;
};
inline constexpr climber_pictures hero_climber{"herojumpright_sprite", "herojumpleft_sprite",
                                               "herohangright_sprite", "herohangleft_sprite"};

// ---------------------------------------------------------------- the course

// The record of one climb, from the end of the intro to the result banner; it goes along
// through every climb room and `climbfall`.
class climbcontrol_object : public engine::Instance {
  COINVILLE_KIND(climbcontrol_object)

 public:
  double climblevel = 1;         // the screen, 1..6; 7 once the sixth is cleared
  double levelexit = 1;          // the exit vine: 1 leftmost (hang at x 176), 2 rightmost (x 624)
  double climbheroposition = 0;  // the facing when the last screen was cleared: 1 right, 2 left
  double endgame = 0;            // 1 once the win is recorded
  double flowers = 0;            // flowers picked so far

  climbcontrol_object();
  void on_step() override;
  void on_draw(engine::Canvas& c) override;
  void bind(engine::VarVisitor& v) override;

  double exit_x() const;  // where the exit vine is hung on

 private:
  void clear_screen();
};

// A figure that walks left up to zoo05's vines, jumps onto the first, hops from vine to vine
// toward the left edge, and picks the keeper's still flower on the way.
class vine_hopper : public engine::Instance {
 public:
  double jumptouch = 0;  // 1 for the first 20 steps of a hop, when no vine can be caught

  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;
  void on_touch(engine::Instance& other) override;
  void bind(engine::VarVisitor& v) override;

 protected:
  struct gait {
    std::string_view walk;
    double speed;  // px per step while walking
    climber_pictures pictures;
  };
  explicit vine_hopper(gait g) : gait_(g) {}
  // It has caught a vine (hanging beside it): by default it hops on 10 steps later.
  virtual void on_caught();

 private:
  gait gait_;
};

// The start walker: from the keeper in zoo05 over its vines and off the left edge into
// climb01, where it catches the rightmost vine and the intro begins.
class climbherostart_object : public vine_hopper {
  COINVILLE_KIND(climbherostart_object)

 public:
  climbherostart_object();
  void on_step() override;

 protected:
  void on_caught() override;
};

// "GET  READY" on the first screen, with the empty flower count; at its end the climb begins.
class climbintro_object : public challenge_intro {
  COINVILLE_KIND(climbintro_object)

 public:
  void on_draw(engine::Canvas& c) override;

 protected:
  void start_challenge() override;
};

// The hero climbing and hopping by himself to the exit vine of a cleared screen.
class climbheroclear_object : public engine::Instance {
  COINVILLE_KIND(climbheroclear_object)

 public:
  double jumptouch = 0;

  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;
  void on_touch(engine::Instance& other) override;
  void bind(engine::VarVisitor& v) override;
};

// The hero climbing out of the top of a cleared screen and up into the next one.
class climbheronext_object : public engine::Instance {
  COINVILLE_KIND(climbheronext_object)

 public:
  double nextlevel = 0;  // 1 once in the next room

  climbheronext_object() { persistent = true; }
  void on_create() override;
  void on_step() override;
  void bind(engine::VarVisitor& v) override;
};

// The hero hanging on the sixth screen while the win is shown.
class climbherowin_object : public engine::Instance {
  COINVILLE_KIND(climbherowin_object)

 public:
  void on_create() override;
};

// The result: back to the keeper after a win, to zoo04 after a fall.
class climbend_object : public challenge_result {
  COINVILLE_KIND(climbend_object)

 public:
  climbend_object() : challenge_result(&control_object::gameclimb) {}

 protected:
  void finish() override;
};

// ---------------------------------------------------------------- the climbing hero

// The hero on the vines. His picture is his state and facing: hanging (still), climbing
// (animated) or jumping (still), each facing right (left of the vine) or left.
class climbhero_object : public engine::Instance {
  COINVILLE_KIND(climbhero_object)

 public:
  double jumptouch = 0;  // 1 for the first 20 steps of a jump
  double heroup = 0;     // 1 while Up is held
  double herodown = 0;   // 1 while Down is held

  climbhero_object();
  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;
  void on_key_held(engine::Key k) override;
  void on_key_pressed(engine::Key k) override;
  void on_key_released(engine::Key k) override;
  void on_no_key() override;
  void on_touch(engine::Instance& other) override;
  void bind(engine::VarVisitor& v) override;

 private:
  void climb(double dy);
  void hang();
  void jump(double direction);  // +1 right, -1 left
  void knock_off(bool to_the_right);
};

// The hero knocked off the vines: a short rise, a tumble over three frames and the fall into
// the water (through `climbfall` when he fell from above the first screen).
class climber_fall : public engine::Instance {
 public:
  double dropcreate = 0;  // 1 once the splash is made

  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;
  void bind(engine::VarVisitor& v) override;

 protected:
  explicit climber_fall(std::string_view picture) : picture_(picture) { persistent = true; }

 private:
  std::string_view picture_;
};

class climbherofallright_object : public climber_fall {
  COINVILLE_KIND(climbherofallright_object)

 public:
  climbherofallright_object() : climber_fall("herofallright_sprite") {}
};

class climbherofallleft_object : public climber_fall {
  COINVILLE_KIND(climbherofallleft_object)

 public:
  climbherofallleft_object() : climber_fall("herofallleft_sprite") {}
};

// The stand-in for the hero while the keeper shows what a flower does. No behaviour.
class climbherofreeze_object : public engine::Instance {
  COINVILLE_KIND(climbherofreeze_object)

 public:
  void on_create() override;
};

// ---------------------------------------------------------------- flowers and thorns

// A red flower on a vine. It rests on frame 0 or 2 and passes through frame 1 for 4 steps
// between them; each time it opens to frame 2 it shoots a pair of thorns. The kinds differ
// only in where in the cycle they start: half a cycle apart.
class red_flower : public engine::Instance {
  COINVILLE_KIND(red_flower)

 public:
  void on_create() override;
  void on_timer(int n) override;

 protected:
  explicit red_flower(bool starts_open) : starts_open_(starts_open) { depth = 5; }

 private:
  bool starts_open_;
};

class flowerred1_object : public red_flower {
  COINVILLE_KIND(flowerred1_object)

 public:
  flowerred1_object() : red_flower(false) {}
};

class flowerred2_object : public red_flower {
  COINVILLE_KIND(flowerred2_object)

 public:
  flowerred2_object() : red_flower(true) {}
};

// Still flowers that wait to become the shooting kinds: closed (frame 0) and open (frame 2).
class still_flower : public engine::Instance {
 public:
  void on_create() override;

 protected:
  explicit still_flower(double shown) : shown_(shown) { depth = 5; }

 private:
  double shown_;
};

class flowerredintro1_object : public still_flower {
  COINVILLE_KIND(flowerredintro1_object)

 public:
  flowerredintro1_object() : still_flower(0) {}
};

class flowerredintro2_object : public still_flower {
  COINVILLE_KIND(flowerredintro2_object)

 public:
  flowerredintro2_object() : still_flower(2) {}
};

// Every still flower of the room becomes the shooting kind of its picture.
void wake_flowers(const engine::Instance& by);
// Every shooting flower of the room becomes a still closed flower again.
void calm_flowers(const engine::Instance& by);

// A thorn flying level at 6 px per step, gone once wholly outside the room.
class thorn : public engine::Instance {
 public:
  void on_create() override;
  void on_step() override;

 protected:
  thorn(std::string_view picture, double direction) : picture_(picture), direction_(direction) {
    depth = 4;
  }

 private:
  std::string_view picture_;
  double direction_;
};

class thornright_object : public thorn {
  COINVILLE_KIND(thornright_object)

 public:
  thornright_object() : thorn("thornright_sprite", 1) {}
};

class thornleft_object : public thorn {
  COINVILLE_KIND(thornleft_object)

 public:
  thornleft_object() : thorn("thornleft_sprite", -1) {}
};

// ---------------------------------------------------------------- coconuts

// The dropper of screens 4 to 6: a coconut every 225 steps while the climbing hero is there,
// the first one on the half of the screen away from where he came in.
class coconutcontrol_object : public engine::Instance {
  COINVILLE_KIND(coconutcontrol_object)

 public:
  double firstcoconut = 0;     // 1 once the first coconut has fallen
  double coconutposition = 0;  // the column of the last coconut, 1..4

  coconutcontrol_object() { visible = false; }
  void on_create() override;
  void on_timer(int n) override;
  void bind(engine::VarVisitor& v) override;
};

// A coconut falling straight down; it breaks on the climbing hero.
class coconut_object : public engine::Instance {
  COINVILLE_KIND(coconut_object)

 public:
  coconut_object() { depth = 3; }
  void on_create() override;
  void on_step() override;
  void on_touch(engine::Instance& other) override;
};

// A half of a broken coconut, flying apart and falling out of the room.
class coconut_piece : public engine::Instance {
 public:
  void on_create() override;
  void on_step() override;

 protected:
  coconut_piece(std::string_view picture, double direction)
      : picture_(picture), direction_(direction) {
    depth = 3;
  }

 private:
  std::string_view picture_;
  double direction_;
};

class coconutpieceright_object : public coconut_piece {
  COINVILLE_KIND(coconutpieceright_object)

 public:
  coconutpieceright_object() : coconut_piece("coconutpieceright_sprite", 1) {}
};

class coconutpieceleft_object : public coconut_piece {
  COINVILLE_KIND(coconutpieceleft_object)

 public:
  coconutpieceleft_object() : coconut_piece("coconutpieceleft_sprite", -1) {}
};

// ---------------------------------------------------------------- shared moves

// The hop of every climber between vines: the jumping picture of its way, jump_sound, the
// throw and gravity, and 20 steps on timer 0 before a vine can be caught.
void hop(engine::Instance& climber, const climber_pictures& pictures, double direction,
         double rise, double speed, double& jumptouch);
inline constexpr int hop_timer = 0;
// A climber in a hop catches the vine it touches once it has come level with the hang
// place beside it: the caught picture, that place, no motion. Returns true when it caught it.
bool catch_vine(engine::Instance& climber, const engine::Instance& vine, double jumptouch,
                const climber_pictures& pictures);
// Whether the hero shows one of his jumping pictures.
bool jumping(const engine::Instance& climber);
// A climber below the bottom of the screen: the splash on the first screen (the result
// banner follows), else the way down through `climbfall`. Returns true when it splashed
// (the climber is then gone).
bool fall_out(engine::Instance& climber);

void define_vine_climb(engine::GameDef& def);

}  // namespace coinville
