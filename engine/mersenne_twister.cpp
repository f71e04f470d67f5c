#include "engine/mersenne_twister.h"

namespace engine {

namespace {

constexpr std::size_t n = MersenneTwister64::block;
constexpr std::size_t m = 156;

// One word of the next state from the word it replaces, its successor and the word m away.
std::uint64_t twist(std::uint64_t word, std::uint64_t next, std::uint64_t far) {
  constexpr std::uint64_t upper = ~std::uint64_t{0} << 31;
  constexpr std::uint64_t matrix = 0xb5026f5aa96619e9ULL;
  const std::uint64_t y = (word & upper) | (next & ~upper);
  return far ^ (y >> 1) ^ ((std::uint64_t{0} - (y & 1)) & matrix);
}

std::uint64_t temper(std::uint64_t z) {
  z ^= (z >> 29) & 0x5555555555555555ULL;
  z ^= (z << 17) & 0x71d67fffeda60000ULL;
  z ^= (z << 37) & 0xfff7eee000000000ULL;
  return z ^ (z >> 43);
}

}  // namespace

void MersenneTwister64::seed(std::uint64_t s) {
  x_[0] = s;
  for (std::size_t i = 1; i < n; ++i) x_[i] = 6364136223846793005ULL * (x_[i - 1] ^ (x_[i - 1] >> 62)) + i;
}

void MersenneTwister64::next_block() {
  // Each loop reads only words it has not yet replaced, or replaced in an earlier loop, and runs an
  // even number of times, so that it vectorises without a scalar tail.
  for (std::size_t k = 0; k < n - m; ++k) x_[k] = twist(x_[k], x_[k + 1], x_[k + m]);
  for (std::size_t k = n - m; k < n - 2; ++k) x_[k] = twist(x_[k], x_[k + 1], x_[k - (n - m)]);
  x_[n - 2] = twist(x_[n - 2], x_[n - 1], x_[m - 2]);
  x_[n - 1] = twist(x_[n - 1], x_[0], x_[m - 1]);
  for (std::size_t k = 0; k < n; ++k) out_[k] = temper(x_[k]);
}

}  // namespace engine
