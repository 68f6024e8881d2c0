#pragma once
// A small hot-air balloon far off, drifting right across the sky and slowly rising. Once it
// has been seen, the distant balloon over the well is gone for good.
#include "engine/world.h"

namespace coinville {

class balloonsmall_object : public engine::Instance {
  COINVILLE_KIND(balloonsmall_object)

 public:
  balloonsmall_object() { depth = 900; }  // far away: behind everything but the clouds

  double balloonup = 0;  // steps since it last rose, 0..2

  void on_create() override;
  void on_step() override;
  void bind(engine::VarVisitor& v) override;
};

}  // namespace coinville
