#pragma once
// The park's animals, which nobody talks to and which take no part in a challenge: the duck
// and its ripple on the water, the hopping rabbit, the horse in its paddock, the flocks of
// birds crossing the sky and the fish swimming to and fro in the ponds. Each is made by its
// room's controller and then runs by itself. (The fish that leaps out of the water is the
// river fish of the home street, core/river_fish.h.)
#include "engine/world.h"

namespace coinville {

// Where the animals stand among the park's actors: on the water in front of the street,
// behind the people; the birds far off in the sky.
inline constexpr double water_animal_depth = 30, paddock_depth = 40, sky_animal_depth = 900;

// A duck swimming to and fro 200 px beyond each edge of the room, 1.5 px a step, steering
// every ripple of its room. In park01 it turns once into the beach family's dinghy, after
// the dinghy pump has been won.
class duck_object : public engine::Instance {
  COINVILLE_KIND(duck_object)

 public:
  static constexpr double water_y = 334;

  duck_object() { depth = water_animal_depth; }
  void on_create() override;
  void on_step() override;

 private:
  void swim(int way);  // +1 right, -1 left: its picture, a new ripple, and the speed
  bool turns_into_dinghy() const;
};

// The duck's ripple, moved by its duck; gone once well out of the room.
class duckwater_object : public engine::Instance {
  COINVILLE_KIND(duckwater_object)

 public:
  duckwater_object() { depth = water_animal_depth + 1; }
  void on_create() override;
  void on_step() override;
};

// A rabbit of park06, hopping to and fro on the lawn between about x 480 and 820.
class rabbit_object : public engine::Instance {
  COINVILLE_KIND(rabbit_object)

 public:
  static constexpr double ground_y = 272;

  double rabbitdirection = 0;  // 1 hopping right, 2 hopping left

  rabbit_object() { depth = water_animal_depth; }
  void on_create() override;
  void on_timer(int n) override;
  void bind(engine::VarVisitor& v) override;

 private:
  void show_pose(int frame);  // frame 0 sitting, 1 leaping, 2 landing
};

// The horse of park03 pacing its paddock between x 50 and 300; its state is its picture.
class horse_object : public engine::Instance {
  COINVILLE_KIND(horse_object)

 public:
  horse_object() { depth = paddock_depth; }
  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;

 private:
  void stand(int way);  // +1 facing right, -1 facing left
  void run(int way);
  int facing() const;   // +1 right, -1 left
};

// Sends flocks of one to three birds across the sky of park03.
class birdcontrol_object : public engine::Instance {
  COINVILLE_KIND(birdcontrol_object)

 public:
  double birdamount = 0;  // the size of the next flock

  void on_create() override;
  void on_timer(int n) override;
  void bind(engine::VarVisitor& v) override;

 private:
  void send_bird();
};

// A bird flying left across the sky, 1000 steps from edge to edge.
class bird_object : public engine::Instance {
  COINVILLE_KIND(bird_object)

 public:
  bird_object() { depth = sky_animal_depth; }
  void on_create() override;
  void on_step() override;
};

// A fish swimming to and fro in a pond, 200 px beyond each edge; it lives as long as its room.
class fish_object : public engine::Instance {
  COINVILLE_KIND(fish_object)

 public:
  static constexpr double pond_y = 340;

  fish_object() { depth = water_animal_depth + 2; }
  void on_create() override;
  void on_step() override;

 private:
  void swim(int way);
};

void define_park_animals(engine::GameDef& def);

}  // namespace coinville
