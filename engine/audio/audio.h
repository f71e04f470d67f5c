#pragma once
// The world's sound system: the master volume that scales every source (0 silences all).

#include "engine/system.h"

namespace engine {

class Audio : public System {
 public:
  explicit Audio(World& world) : System(world) {}

  float master_volume() const { return master_volume_; }
  void set_master_volume(float v) { master_volume_ = v < 0 ? 0 : (v > 1 ? 1 : v); }

 private:
  float master_volume_ = 1;
};

}  // namespace engine
