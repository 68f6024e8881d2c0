#pragma once
// How every dragon of the robot flight is built, in play and in the scenes: a spawner at a
// point P emits seven segments, head, claw, body, body, claw, body, tail, the head at once
// 8 px from P in the direction of flight, the next five at P one every k steps, and the
// tail 4 px behind P after 6k steps, when the spawner goes. Every segment times its course
// from its own creation, so that all seven trace one path, each k steps behind the one
// ahead of it.
#include <array>
#include <optional>
#include <string_view>

#include "engine/world.h"

namespace coinville {

// How a dragon flies: its speed, its heading (0 right, 180 left) and whether it turns at
// 20, 100, 120 and 200 steps after a segment's creation (turn_heading() says where to).
struct dragon_flight {
  double speed = 4;
  double heading = 0;
  bool turns = false;
  bool removed_past_edge = true;  // gone past x -100 flying left, past x 900 flying right
};

inline constexpr std::array<double, 4> dragon_turn_steps = {20, 100, 120, 200};
// The headings of a dragon that turns four times.
using dragon_turns = std::array<double, 4>;

// A segment of a dragon: its picture, its flight, and what it does past the edge.
class dragon_segment : public engine::Instance {
 public:
  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;

 protected:
  dragon_segment(std::string_view picture, double animation, dragon_flight flight)
      : picture_(picture), animation_(animation), flight_(flight) {}
  // The heading of turn i (0..3); only asked of dragons that turn.
  virtual double turn_heading(int /*i*/) const { return flight_.heading; }
  virtual void on_past_edge() { destroy(); }
  bool past_edge() const;
  const dragon_flight& flight() const { return flight_; }

 private:
  std::string_view picture_;
  double animation_;
  dragon_flight flight_;
};

// A segment of a dragon that turns by one fixed list of headings.
class turning_segment : public dragon_segment {
 protected:
  turning_segment(std::string_view picture, double animation, double speed, double heading,
                  const dragon_turns& turns)
      : dragon_segment(picture, animation, {.speed = speed, .heading = heading, .turns = true}),
        turns_(turns) {}
  double turn_heading(int i) const override { return turns_[size_t(i)]; }

 private:
  const dragon_turns& turns_;
};

// The spawner of a dragon, in flight direction `heading`, emitting one segment every k steps.
template <class Head, class Claw, class Body, class Tail>
class dragon_spawner : public engine::Instance {
 public:
  void on_create() override {
    create<Head>(x + 8 * sign(), y);
    for (int n = 0; n < 6; ++n) timer[n] = k_ * (n + 1);
  }
  void on_timer(int n) override {
    switch (n) {
      case 0: case 3: create<Claw>(x, y); break;
      case 1: case 2: case 4: create<Body>(x, y); break;
      case 5:
        create<Tail>(x - 4 * sign(), y);
        destroy();
        break;
      default: break;
    }
  }

 protected:
  dragon_spawner(double k, double heading) : k_(k), heading_(heading) { visible = false; }

 private:
  double sign() const { return heading_ == 0 ? 1 : -1; }
  double k_, heading_;
};

// Every piece of one dragon, for removing them together.
template <class... Pieces>
void destroy_dragon(const engine::Instance& by) {
  (by.destroy_all<Pieces>(), ...);
}

}  // namespace coinville
