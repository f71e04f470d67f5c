#pragma once
// The game's one random generator. Every random draw of the game goes through it, so that a run is
// repeatable for a given seed, and tests can script the values it returns.

#include <cstdint>
#include <deque>
#include <random>

namespace engine {

class Random {
 public:
  explicit Random(std::uint64_t seed = 1) : gen_(seed) {}

  void seed(std::uint64_t s) { gen_.seed(s); }

  /// Uniform float in [0, 1).
  float value() { return next_unit(); }
  /// Uniform float in the closed interval [lo, hi].
  float range(float lo, float hi) {
    const float v = next_unit();
    const float r = lo + v * (hi - lo);
    return r > hi ? hi : r;
  }
  /// Uniform integer in [lo, hi), hi exclusive; lo when hi <= lo.
  int range(int lo, int hi);

  /// Makes the next draws use these values in [0, 1) in turn, before the generator is asked again.
  /// A scripted value v gives value() = v, range(lo, hi) = lo + v (hi - lo) and an integer draw
  /// lo + floor(v (hi - lo)).
  void script(std::initializer_list<float> values) { scripted_.insert(scripted_.end(), values); }
  void script(float v) { scripted_.push_back(v); }
  std::size_t scripted_left() const { return scripted_.size(); }

  /// Number of draws made so far (any kind).
  std::uint64_t draws() const { return draws_; }

 private:
  float next_unit() {
    ++draws_;
    if (!scripted_.empty()) [[unlikely]]
      return next_scripted();
    // 24 random bits give every float in [0, 1) that is a multiple of 2^-24, uniformly.
    return static_cast<float>(gen_() >> 40) * 0x1.0p-24f;
  }
  float next_scripted();

  std::mt19937_64 gen_;
  std::deque<float> scripted_;
  std::uint64_t draws_ = 0;
};

}  // namespace engine
