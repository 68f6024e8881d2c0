#pragma once
#include <string_view>

#include "engine/world.h"

namespace coinville {

// A door zone: an invisible box in front of a drawn door. Where it leads is the room's
// facts; the hero tests his Up and Down pulses while he touches it.
class door_object : public engine::Instance {
  COINVILLE_KIND(door_object)

 public:
  door_object() { visible = false; }
  void on_create() override;
};

// Sliding doors in a street that open while the hero stands in front of them (x 300 to 500)
// and close when he walks away; they open again only once the closing has played out. The
// hero's door zone lets him through only while they stand fully open, at frame 8. Their
// picture opens over frames 0 to 8 and closes over the frames after it.
class automatic_doors : public engine::Instance {
 public:
  static constexpr double open_frame = 8;

  double dooropen = 0;  // 0 closed or closing, 1 opening, 2 held open

  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;
  void on_animation_end() override;
  void bind(engine::VarVisitor& v) override;

 protected:
  explicit automatic_doors(std::string_view picture) : picture_(picture) {}

 private:
  std::string_view picture_;
};

inline constexpr double door_y = 256;  // door zones stand on the ground line, like the hero

void define_doors(engine::GameDef& def);

}  // namespace coinville
