/*
 * Builds one step in which the leaders turn at once and three followers start later, then repeats
 * it in a fixed order of signs.
 */
#include "levels/families/wave_rotors.h"

namespace wave_rotors {

using namespace steps;
using enum EaseType;

void leaders_and_followers(LevelDefinition& head, const LeadersAndFollowers& k) {
  // The signs make 2 + 3 + 2 + 1 + 1 + 3 = 12 steps, five plus and seven minus.
  head.draw_dir(k.low, k.high);
  // clang-format off
  const Steps step = {
      {"C1", {turn(k.leaders, k.turn, k.a, 0, spring),
              turn("mover2", k.turn, k.a, 0.1, spring),
              turn("mover3", k.turn, k.a, 0.2, spring),
              turn("mover4", k.turn, k.a, 0.3, spring)}, k.b},
  };
  // clang-format on
  head.routine("rotateRutine")
      .cycle(12, in_sign_order(step, {plus * 2, minus * 3, plus * 2, minus, plus, minus * 3}));
}

}  // namespace wave_rotors
