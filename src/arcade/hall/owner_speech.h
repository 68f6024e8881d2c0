#pragma once
// The reward for winning all four video games: in `arcadeending` the owner of the halls
// congratulates the hero in eleven lines, advanced by fire; the hero cheers, and 430 steps
// later the town's closing sequence begins.
#include "core/talk.h"

namespace coinville {

class arcadeendingcontrol_object : public talk_controller {
  COINVILLE_KIND(arcadeendingcontrol_object)

 public:
  void on_step() override;
  void end_speech();  // the action of the last line

 protected:
  const talk_lines& lines() const override;
  bool in_talk() const override { return true; }  // every press moves the speech on
};

// The hero, listening, then cheering until the closing sequence.
class heroending_object : public engine::Instance {
  COINVILLE_KIND(heroending_object)

 public:
  void on_timer(int n) override;
};

// The owner himself, talking.
class arcadeowner_object : public engine::Instance {
  COINVILLE_KIND(arcadeowner_object)

 public:
  void on_create() override;
};

void define_owner_speech(engine::GameDef& def);
engine::RoomDef owner_speech_room();

}  // namespace coinville
