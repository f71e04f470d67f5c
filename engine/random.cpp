#include "engine/random.h"

#include <cassert>
#include <cmath>

namespace engine {

float Random::next_unit() {
  ++draws_;
  if (!scripted_.empty()) {
    float v = scripted_.front();
    scripted_.pop_front();
    assert(v >= 0.0f && v <= 1.0f && "scripted random values lie in [0, 1]");
    return v;
  }
  // 24 random bits give every float in [0, 1) that is a multiple of 2^-24, uniformly.
  return static_cast<float>(gen_() >> 40) * 0x1.0p-24f;
}

float Random::value() { return next_unit(); }

float Random::range(float lo, float hi) {
  float v = next_unit();
  float r = lo + v * (hi - lo);
  return r > hi ? hi : r;
}

int Random::range(int lo, int hi) {
  float v = next_unit();
  if (hi <= lo) return lo;
  int r = lo + static_cast<int>(std::floor(static_cast<double>(v) * (hi - lo)));
  return r >= hi ? hi - 1 : r;
}

}  // namespace engine
