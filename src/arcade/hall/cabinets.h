#pragma once
// The things of the halls that the hall controllers rely on: the cabinets, which tell the
// game state which cabinet the hero stands at; the seated hero, who takes his place while he
// plays; the town's players at the machines; and where each cabinet seats and puts back.
#include <string_view>

#include "engine/world.h"

namespace coinville {

// A cabinet of a hall, numbered 1 to 4 from left to right. While the hero touches it and
// its game is in place, `interactarcade` of the game state is 1 and `arcadecabinet` its
// number; a cabinet whose game is not in place stays dark. A group: never created.
class arcade_cabinet : public engine::Instance {
  COINVILLE_KIND(arcade_cabinet)

 public:
  virtual int number() const = 0;
  // Whether the cabinet's game can be played from this hall.
  bool lit() const;

  void on_create() override;
  void on_step() override;
};

template <int N>
class numbered_cabinet : public arcade_cabinet {
 public:
  static constexpr int cabinet_number = N;
  int number() const override { return N; }
};

class arcadecabinet1_object : public numbered_cabinet<1> { COINVILLE_KIND(arcadecabinet1_object) };
class arcadecabinet2_object : public numbered_cabinet<2> { COINVILLE_KIND(arcadecabinet2_object) };
class arcadecabinet3_object : public numbered_cabinet<3> { COINVILLE_KIND(arcadecabinet3_object) };
class arcadecabinet4_object : public numbered_cabinet<4> { COINVILLE_KIND(arcadecabinet4_object) };

// The standing cabinet of that number in the current hall, or null.
arcade_cabinet* cabinet_numbered(const engine::Instance& self, int number);

// The hero seated at a cabinet: its pose tells which (see seat_of_pose).
class heroarcade_object : public engine::Instance {
  COINVILLE_KIND(heroarcade_object)

 public:
  void on_create() override;
};

// A town player at a machine, in the picture named after its kind (arcadeplayer1_object
// shows arcadeplayer1_sprite): at rest, now and then one of two moves for 10 steps.
class arcade_player : public engine::Instance {
 public:
  void on_create() override;
  void on_timer(int n) override;

 private:
  void rest();
};

class arcadeplayer1_object : public arcade_player { COINVILLE_KIND(arcadeplayer1_object) };
class arcadeplayer2_object : public arcade_player { COINVILLE_KIND(arcadeplayer2_object) };
class arcadeplayer3_object : public arcade_player { COINVILLE_KIND(arcadeplayer3_object) };
class arcadeplayer4_object : public arcade_player { COINVILLE_KIND(arcadeplayer4_object) };
class arcadeplayer5_object : public arcade_player { COINVILLE_KIND(arcadeplayer5_object) };
class arcadeplayer6_object : public arcade_player { COINVILLE_KIND(arcadeplayer6_object) };

// Players who only show their figure, at rest.
class still_player : public engine::Instance {
 public:
  void on_create() override;
};
class arcadeplayer7_object : public still_player { COINVILLE_KIND(arcadeplayer7_object) };
class arcadeplayer8_object : public still_player { COINVILLE_KIND(arcadeplayer8_object) };

// Where each cabinet seats the hero, puts him back and, once its game is won, seats the
// town player who takes it over. The same in both halls.
struct cabinet_seat {
  int cabinet;
  double seat_x, seat_y;
  std::string_view pose;  // the seated hero's picture
  double back_x, back_y;
  bool back_facing_left;
  std::string_view winner;  // the player's kind
  double winner_x, winner_y;
};

const cabinet_seat& seat_of(int cabinet);  // cabinet 1 to 4
// The cabinet of a seated hero, by his pose and place; 0 for none.
int seat_of_pose(const engine::Instance& seated);

void define_cabinets(engine::GameDef& def);

}  // namespace coinville
