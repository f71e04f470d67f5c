/*
 * Serves scripted draws and integer ranges on top of next_unit(), which calls next_scripted() only
 * while the queue holds a value.
 */
#include "engine/random.h"

#include <cassert>
#include <cmath>

namespace engine {

float Random::next_scripted() {
  float v = scripted_.front();
  scripted_.pop_front();
  assert(v >= 0.0f && v <= 1.0f && "scripted random values lie in [0, 1]");
  return v;
}

int Random::range(int lo, int hi) {
  // Drawn before the empty-range test, so even that case counts as a draw.
  float v = next_unit();
  if (hi <= lo) return lo;
  int r = lo + static_cast<int>(std::floor(static_cast<double>(v) * (hi - lo)));
  // A scripted 1.0 in range(0, 4) gives 4, brought back to 3.
  return r >= hi ? hi - 1 : r;
}

}  // namespace engine
