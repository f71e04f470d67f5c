#pragma once
// The remains of an exploded bomb: they remove themselves 4 s after they appear.

#include "engine/behaviour.h"

class bomb_explosion : public engine::Behaviour {
 public:
  void awake() override;
};
