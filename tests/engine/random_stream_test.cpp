// The generator's own twister against the standard library's: the game's random draws, and so its
// traces, must not change with the implementation.

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "engine/mersenne_twister.h"
#include "engine/random.h"

namespace {

TEST(MersenneTwister64, GivesTheStandardSequenceOverMillionsOfOutputs) {
  for (std::uint64_t seed : {std::uint64_t{0}, std::uint64_t{1}, std::uint64_t{5489}, ~std::uint64_t{0}}) {
    engine::MersenneTwister64 mine(seed);
    std::mt19937_64 theirs(seed);
    for (int b = 0; b < 2500; ++b) {  // 780,000 outputs per seed
      mine.next_block();
      for (std::size_t i = 0; i < engine::MersenneTwister64::block; ++i)
        ASSERT_EQ(mine.output(i), theirs()) << "seed " << seed << ", block " << b;
    }
  }
}

// Every kind of draw, interleaved, with a reseed in the middle of a block, against the arithmetic
// the generator documents done over std::mt19937_64.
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
