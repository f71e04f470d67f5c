#pragma once
// Comparing angles in degrees that may lie on either side of 0/360.

#include <cmath>

namespace testing_support {

/// How far apart two angles are, the short way round: 0 to 180.
inline double angle_apart(double a, double b) {
  double d = std::fmod(std::fabs(a - b), 360.0);
  return d > 180 ? 360 - d : d;
}

}  // namespace testing_support
