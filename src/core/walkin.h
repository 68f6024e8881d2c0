#pragma once
// People who come on once and walk through a room: the walk-on that one room sets up for
// its neighbour (appear_chain), and the passer-by who walks in pushing his talk zone ahead
// of him, stops to talk and walks on (npc_walkin).
#include <string_view>

#include "core/game_state.h"
#include "core/talk.h"
#include "engine/world.h"

namespace coinville {

// ---------------------------------------------------------------- appear_chain

// One room sets a scene flag of the game state from 0 to 1; a neighbouring room turns 1
// into 2 and brings on its one-time walk-on there.
void arm_appear_chain(const engine::Instance& by, double control_object::*flag);
// True once: on the step on which the flag is 1, which it sets to 2.
bool take_appear_chain(const engine::Instance& by, double control_object::*flag);

// ---------------------------------------------------------------- npc_walkin

// How a passer-by walks: his speed (px per step, + to the right), his walking picture and
// its animation, the picture he stands in while he talks, and the x beyond which he has
// left the room. In a group only the leader carries the talk zone; the others may step
// with another sound, or silently, and out of step with him by `phase` frames.
struct walkin_gait {
  double speed = 1;
  std::string_view walk;
  double animation = 0.25;
  std::string_view stand;
  double leave_x = 850;
  std::string_view footstep = "footstep1_sound";  // empty: silent
  double phase = 0;     // frames ahead of the leader's walk
  bool leads = true;    // carries every talk zone along, and takes them when he goes
};

// A passer-by. He walks from frame 0 of his walking picture (plus his phase) and, leading,
// sets every talk zone moving with him, so that the zone keeps ahead of him; he plays his
// footstep on every step on which his walking picture shows exactly frame 1; past his leave
// x he removes himself, and a leader every talk zone first. His room's controller stops him
// for a talk and walks him on after it.
class npc_walkin : public engine::Instance {
 public:
  void on_create() override;
  void on_step() override;

  void stop();                     // frame 0 of the standing picture, still
  void walk_on(double from_frame);  // walks on from that frame (plus his phase)

 protected:
  explicit npc_walkin(walkin_gait gait) : gait_(gait) {}

 private:
  walkin_gait gait_;
};

// ---------------------------------------------------------------- the passer-by's host

// Where a host brings its passer-by on, and how the talk turns the hero to him and walks
// him on again.
struct walkin_entry {
  double zone_x = 0;                   // the talk zone (at y 260), ahead of him
  double person_x = 0, person_y = 256;
  std::string_view hero_faces;         // the hero's standing picture during the talk
  double resume_frame = 0;             // of the walking picture, as he walks on
};

// The room controller of a passer-by (or of a group, Person being their group kind, led by
// Leader): on the step on which brings_on() says so it makes his talk zone and him (a group
// host brings the others on in bring_on_others()); fire at the zone stops them and turns the
// hero to them; the rows end the talk with walk_on(), which frees the hero and sends them
// on their way.
template <class Person, class Leader = Person>
class walkin_host : public talk_controller {
 public:
  void on_step() override {
    if (brings_on()) bring_on();
    talk_controller::on_step();
  }

  // A branch end: the hero is freed and the people walk on; they have nothing more to say.
  void walk_on() {
    end_talk(talk);
    each<Person>([&](Person& person) { person.walk_on(entry_.resume_frame); });
  }

 protected:
  explicit walkin_host(walkin_entry entry) : entry_(entry) {}
  // True on the one step on which the passer-by comes on; it changes the host's flags.
  virtual bool brings_on() = 0;
  virtual void bring_on_others() {}
  // The talk zone and the leader, then the others.
  void bring_on() {
    make_talk_zone(*this, entry_.zone_x);
    create<Leader>(entry_.person_x, entry_.person_y);
    bring_on_others();
  }

  bool may_start_talk() const override { return exists<Person>(); }
  void on_talk_start(hero_object& hero) override {
    hero.set_sprite(entry_.hero_faces);
    hero.frame = 0;
    hero.image_speed = 0;
    each<Person>([](Person& person) { person.stop(); });
  }

 private:
  walkin_entry entry_;
};

}  // namespace coinville
