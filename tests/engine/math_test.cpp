#include "engine/math.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

namespace {

// fmod_360 stands in for std::fmod(x, 360) in every fold of an angle: any difference of a bit would
// move a level's turns.
TEST(Math, Fmod360IsTheLibraryFmodBitForBit) {
  std::vector<double> xs = {0.0,
                            -0.0,
                            360.0,
                            -360.0,
                            720.0,
                            -720.0,
                            1e-300,
                            -1e-300,
                            std::numeric_limits<double>::denorm_min(),
                            std::numeric_limits<double>::infinity(),
                            -std::numeric_limits<double>::infinity(),
                            std::numeric_limits<double>::quiet_NaN(),
                            0x1p40,
                            -0x1p40,
                            1e300};
  // Either side of whole turns, where a rounded quotient is one off.
  for (double k = 1; k < 0x1p41; k = k * 3 + 1) {
    double t = k * 360.0;
    double lo = t, hi = t;
    for (int i = 0; i < 4; ++i) {
      lo = std::nextafter(lo, 0.0);
      hi = std::nextafter(hi, 1e308);
      xs.insert(xs.end(), {lo, hi, -lo, -hi});
    }
  }
  std::mt19937_64 gen(3);
  std::uniform_real_distribution<double> unit(-1.0, 1.0);
  std::uniform_int_distribution<int> exponent(-60, 45);
  for (int i = 0; i < 2'000'000; ++i) xs.push_back(std::ldexp(unit(gen), exponent(gen)));
  for (double x : xs) {
    const double want = std::fmod(x, 360.0), got = engine::fmod_360(x);
    if (std::isnan(want)) {
      ASSERT_TRUE(std::isnan(got)) << x;
    } else {
      ASSERT_EQ(std::bit_cast<std::uint64_t>(got), std::bit_cast<std::uint64_t>(want)) << std::hexfloat << x;
    }
  }
}

}  // namespace
