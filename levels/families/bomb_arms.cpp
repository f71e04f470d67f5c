/*
 * Swings two arms a quarter turn in opposite senses and then back with a bounce, so each cycle
 * nets 0.
 */
#include "levels/families/bomb_arms.h"

namespace bomb_arms {

using namespace steps;
using enum EaseType;

// The order of left_and_right sets the senses: its first entry turns -90 then 90, its second 90
// then -90.
void swing(LevelDefinition& head, Seconds out_wait, Seconds home_wait) {
  const std::string &left = left_and_right.list[0], &right = left_and_right.list[1];
  // clang-format off
  head.routine("rotateBombRutine").cycle(2, {
      {"C1", {turn(left, -90, 0.75, 0, easeOutBounce), turn(right, 90, 0.75, 0, easeOutBounce)}, out_wait},
      {"C2", {turn(left, 90, 0.75, 0, easeOutBounce), turn(right, -90, 0.75, 0, easeOutBounce)}, home_wait},
  });
  // clang-format on
}

}  // namespace bomb_arms
