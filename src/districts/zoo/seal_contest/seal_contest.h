#pragma once
// zoo03's seal contest: the keeper of the seal pool who offers it, ZOVI the seal who keeps a
// ball on his nose and kicks it at the hero, the hero who jumps to catch it, the score to
// five, and the keeper walking back in with the prize. It is played in zoo03 itself.
#include "core/challenge.h"
#include "core/talk.h"
#include "engine/world.h"

namespace coinville {

// ---------------------------------------------------------------- the host

class zoo03control_object : public talk_controller {
  COINVILLE_KIND(zoo03control_object)

 public:
  // ---- the rows' actions
  void launch_contest();
  void decline();
  void end_with_prize();
  void end_without_prize();

 protected:
  const talk_lines& lines() const override;
  void on_talk_start(hero_object& hero) override;
};

// The keeper of the seal pool. Her standing picture: 0 faces the seal, 1 turns, 2 faces the
// hero; she walks out to the left when the contest starts.
class womanzoo_object : public engine::Instance {
  COINVILLE_KIND(womanzoo_object)

 public:
  static constexpr int face_hero_timer = 0, face_seal_timer = 1;

  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;

  void turn(int then_timer);
  void walk_off();
};

// The keeper walking back in after the result: she puts the ball back on the seal's nose,
// hands the hero back for her result lines, and walks on to x 350 after them.
class womanzooend_object : public engine::Instance {
  COINVILLE_KIND(womanzooend_object)

 public:
  double movecount = 0;  // 0 walking in, 1 standing at x 130, 2 standing at x 350

  void on_create() override;
  void on_step() override;
  void bind(engine::VarVisitor& v) override;

  void walk_on();
};

// ---------------------------------------------------------------- the seal and the balls

// ZOVI. The balls and the contest's control set his look.
class seal_object : public engine::Instance {
  COINVILLE_KIND(seal_object)

 public:
  seal_object() { depth = 6; }
  void on_create() override;
};

// The seal's look, set by the balls and the control: a picture at a frame, still.
void seal_shows(const engine::Instance& by, std::string_view picture, double frame);

// The ball lying on the seal's nose before and after the contest, bouncing now and then
// while the hero is there; the first ball of the contest once the keeper has gone.
class ballspin_object : public engine::Instance {
  COINVILLE_KIND(ballspin_object)

 public:
  ballspin_object() { depth = 5; }
  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;
};

// The ball in play: one, two or no bounces after waits of its own, the wind-up, the kick.
class ball_object : public engine::Instance {
  COINVILLE_KIND(ball_object)

 public:
  double ballpattern = 0;   // 1 two bounces, 2 one bounce, 3 the kick at once
  double surpriseball = 0;  // 1 once a jump too early has made the seal kick

  ball_object() { depth = 5; }
  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;
  void bind(engine::VarVisitor& v) override;
};

// A ball falling from above onto the seal's nose: the next ball of the contest, or (the end
// kind) the idle ball back after it.
class falling_ball : public engine::Instance {
 public:
  void on_create() override;
  void on_step() override;

 protected:
  explicit falling_ball(engine::KindId becomes) : becomes_(becomes) { depth = 5; }

 private:
  engine::KindId becomes_;
};

class ballintro_object : public falling_ball {
  COINVILLE_KIND(ballintro_object)

 public:
  ballintro_object();
};

class ballspinend_object : public falling_ball {
  COINVILLE_KIND(ballspinend_object)

 public:
  ballspinend_object();
};

// ---------------------------------------------------------------- the hero and the score

// The walk from the talk to the hero's place at x 200, facing the seal.
class sealherointro_object : public hero_standin {
  COINVILLE_KIND(sealherointro_object)

 public:
  void on_create() override;
  void on_step() override;
};

// The hero in the contest: Up or fire jumps; a ball touched in the air is his point.
class sealhero_object : public engine::Instance {
  COINVILLE_KIND(sealhero_object)

 public:
  double ballcolour = 0;  // the frame of the ball in play

  sealhero_object() { depth = -5; }
  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;
  void on_key_pressed(engine::Key k) override;
  void on_touch(engine::Instance& other) override;
  void bind(engine::VarVisitor& v) override;
};

class sealcontrol_object;

class sealintro_object : public intro_of<sealcontrol_object, sealherointro_object, sealhero_object> {
  COINVILLE_KIND(sealintro_object)
};

// The score, the next ball after each kick, and the end at five points.
class sealcontrol_object : public engine::Instance {
  COINVILLE_KIND(sealcontrol_object)

 public:
  double heropoints = 0;
  double sealpoints = 0;

  sealcontrol_object() { visible = false; }
  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;
  void bind(engine::VarVisitor& v) override;
};

// The two score displays: the hero's above the pool, the seal's below it.
class sealbar1_object : public engine::Instance {
  COINVILLE_KIND(sealbar1_object)

 public:
  sealbar1_object() { depth = text_depth + 1; }
  void on_create() override;
};

class sealbar2_object : public engine::Instance {
  COINVILLE_KIND(sealbar2_object)

 public:
  sealbar2_object() { depth = text_depth + 1; }
  void on_create() override;
};

// The result; after it the keeper walks back in.
class sealend_object : public challenge_result {
  COINVILLE_KIND(sealend_object)

 public:
  sealend_object() : challenge_result(&control_object::gameseal) {}

 protected:
  void finish() override;
};

void define_seal_contest(engine::GameDef& def);
// The seal, his ball, the keeper and her talk zone in zoo03, and the pool in its picture.
void dress_zoo03(engine::RoomDef& zoo03);

}  // namespace coinville
