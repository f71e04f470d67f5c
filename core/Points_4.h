#pragma once
// The aim guide whose pop runs at 40 dots per second, from a scale of 0.057 (see AimDotRows.h).

#include "core/AimDotRows.h"

class Points_4 : public AimDotRows {
 protected:
  float pop_time() const override { return time; }
  float pop_scale() const override { return amount; }

 private:
  float time = 0.025f;
  float amount = 0.057f;
};
