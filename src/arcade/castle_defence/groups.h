#pragma once
// The kinds the castle defence treats alike. Each is a mix-in beside the instance base, so that
// a query on it covers all its members whatever else they are.

namespace coinville {

// What the end of a wave waits for: every monster, its knocked-down body and its missiles
// (the swordsman's beams and skulls excepted).
struct wave_watched {
  static constexpr const char* kind_name = "wave_watched";
  virtual ~wave_watched() = default;
};

// What costs the gate 1 and, while it stands, is stopped by it.
struct gate_missile {
  static constexpr const char* kind_name = "gate_missile";
  virtual ~gate_missile() = default;
};

// What the restart flash knocks down (walkers, wizard, archer) or sweeps away (missiles and
// the missiles the shield turned away).
struct flash_knockable {
  static constexpr const char* kind_name = "flash_knockable";
  virtual ~flash_knockable() = default;
};

}  // namespace coinville
