#pragma once
// The 64-bit Mersenne twister (MT19937-64): the same state, seeding and output sequence as the
// standard library's std::mt19937_64, made a block of 312 outputs at a time. The standard
// engine's block step branches on the low bit of every word (half of those branches mispredict);
// this one masks instead, and its loops are ones the compiler vectorises.

#include <array>
#include <cstddef>
#include <cstdint>

namespace engine {

class MersenneTwister64 {
 public:
  /// Outputs per block: the engine's state size in words.
  static constexpr std::size_t block = 312;

  explicit MersenneTwister64(std::uint64_t seed = 5489) { this->seed(seed); }

  /// The state std::mt19937_64(s) starts from.
  void seed(std::uint64_t s);

  /// Makes the next `block` outputs, in the order std::mt19937_64's calls would return them.
  void next_block();
  /// Output i of the block made last.
  std::uint64_t output(std::size_t i) const { return out_[i]; }

 private:
  std::array<std::uint64_t, block> x_{};
  std::array<std::uint64_t, block> out_{};  // apart from the state, so that tempering vectorises
};

}  // namespace engine
