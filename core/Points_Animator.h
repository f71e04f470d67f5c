#pragma once
// The aim guide whose pop runs at 50 dots per second, from a scale of 0.053 (see AimDotRows.h).

#include "core/AimDotRows.h"

class Points_Animator : public AimDotRows {
 protected:
  float pop_time() const override { return a; }
  float pop_scale() const override { return b; }

 private:
  float a = 0.02f;
  float b = 0.053f;
};
