#pragma once
// The room controllers of the two arcade halls. Each serves the cabinets of its hall with
// the cabinet dialogue: the game's title, the price of a credit, the purse, the question,
// YES or NO. A YES takes one coin and enters the game's title room; the hall then waits,
// the hero seated, until the game brings him back, and reads the game's result: a win
// hands the cabinet to a town player for good, a game over puts the hero back beside it.
#include <vector>

#include "core/talk.h"

namespace coinville {

class arcade_hall_controller : public talk_controller {
 public:
  void on_step() override;

  // ---- the dialogue's actions
  void put_hero_back();  // beside the seated hero's cabinet; the dialogue is over
  void start_game();     // pays one coin and enters the game of `arcadecabinet`
  void read_result();    // ends the wait once the game has come back

 protected:
  const talk_lines& lines() const override;
  bool in_talk() const override;  // exactly one seated hero

 private:
  void free_seat_for_returned_hero();
  void keep_more_arrow();
  void seat_hero();
  void end_dialogue();
  void hand_over(int cabinet);
};

class arcadecontrol_object : public arcade_hall_controller { COINVILLE_KIND(arcadecontrol_object) };
class arcadecontrol1_object : public arcade_hall_controller { COINVILLE_KIND(arcadecontrol1_object) };

void define_arcade_halls(engine::GameDef& def);
std::vector<engine::RoomDef> arcade_hall_rooms();

}  // namespace coinville
