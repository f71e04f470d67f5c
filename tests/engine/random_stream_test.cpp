// The generator's draws against the arithmetic it documents over std::mt19937_64: the game's random
// draws, and so its traces, must not change with a change to how a draw is made.

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "engine/random.h"

namespace {

// Every kind of draw, interleaved, with a reseed in the middle of the run.
TEST(Random, DrawsMatchTheStandardEngineAcrossKindsAndReseeds) {
  std::mt19937_64 ref(1);
  auto unit = [&ref] { return static_cast<float>(ref() >> 40) * 0x1.0p-24f; };
  engine::Random r;
  for (int k = 0; k < 1'000'000; ++k) {
    if (k == 400'001) {
      r.seed(77);
      ref.seed(77);
    }
    switch (k % 3) {
      case 0: ASSERT_EQ(r.value(), unit()) << k; break;
      case 1: {
        const float lo = -0.25f * static_cast<float>(k % 5), hi = 0.5f;
        const float v = lo + unit() * (hi - lo);
        ASSERT_EQ(r.range(lo, hi), v > hi ? hi : v) << k;
        break;
      }
      default: {
        const int n = 1 + k % 9;
        const int v = static_cast<int>(std::floor(static_cast<double>(unit()) * n));
        ASSERT_EQ(r.range(0, n), v >= n ? n - 1 : v) << k;
      }
    }
  }
  EXPECT_EQ(r.draws(), 1'000'000u);
}

}  // namespace
