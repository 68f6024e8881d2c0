#pragma once
#include <string>

namespace engine {

// Visits an instance's own variables by name, so the snapshot and the script runner see
// every one of them without a hand-kept list. All game variables are doubles.
class VarVisitor {
 public:
  virtual ~VarVisitor() = default;
  virtual void var(const char* name, double& value) = 0;

  VarVisitor& operator()(const char* name, double& value) {
    var(name, value);
    return *this;
  }
};

}  // namespace engine
