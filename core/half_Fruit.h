#pragma once
// Spins its object about its own z axis at a random rate (-110 to 110 degrees per second of game
// time) and removes it 1.75 s after it appears.

#include "engine/behaviour.h"

class half_Fruit : public engine::Behaviour {
 public:
  float dir = 0;  // degrees per second, drawn at creation

  void awake() override;
  void update() override;
};
