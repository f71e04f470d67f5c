/*
 * Each function writes one scheme into the level it is handed: the draw first, then a spinner
 * routine and an arms routine filled from the caller's constants. Turns are expressed through
 * `dir`, so a single table serves both drawn senses. The tweens of a step start together and the
 * step's last number is its wait, so the sums of those waits decide whether the two routines stay
 * in phase.
 */
#include "levels/families/spinner_and_arms.h"

namespace spinner_and_arms {

using namespace steps;
using enum EaseType;

void half_turn_arms(LevelDefinition& head, const HalfTurnArms& k) {
  // Here `dir` is the half turn itself, so the spinner rows divide it by 180 to keep just a sign:
  // with dir = 180 and spinner_turn = 450, C1 turns -450 and C3 turns 450.
  head.draw_dir(-180, 180);
  // clang-format off
  head.routine("rotate0Rutine").cycle(4, {
      {"C1", {turn(spinner, (dir / -180) * k.spinner_turn, 8, 0, linear)}, 8},
      {"C2", {}, k.pause},
      {"C3", {turn(spinner, (dir / 180) * k.spinner_turn, 8, 0, linear)}, 8},
      {"C4", {}, k.pause},
  });
  // A cycle lasts 4 x 2 s + pause, as long as one spinner leg of 8 s + pause, so the 2 s lag from
  // the opening never grows. Over a cycle mover1 and mover3 gain -2 x dir, a full circle, and
  // mover2 and mover4 gain 0, so each cycle starts from the same pose.
  head.routine("rotate1Rutine")
      .opening(1, {
          {"O1", {turn(arms_1_and_3, -dir, k.arms_time, 0, easeInExpo)}, 2},
      })
      .cycle(5, {
          {"C1",    {turn(arms_1_and_3, dir, k.arms_time, 0, easeInExpo), turn(arms_2_and_4, -dir, k.arms_time, 0, easeInExpo)}, 2},
          {"C2",    {turn(arms_1_and_3, -dir, k.arms_time, 0, easeInExpo), turn(arms_2_and_4, dir, k.arms_time, 0, easeInExpo)}, 2},
          {"C3 x2", {turn(arms_1_and_3, -dir, k.arms_time, 0, easeInExpo)}, 2},
          {"C5",    {}, k.pause},
      });
  // clang-format on
}

void stepping_arms(LevelDefinition& head, const SteppingArms& k) {
  head.draw_dir(-1, 1);
  // clang-format off
  head.routine(k.spinner_routine).cycle(4, {
      {"C1", {turn(spinner0, dir * -k.spinner_turn, 8, 0, linear)}, 8},
      {"C2", {}, k.pause},
      {"C3", {turn(spinner0, dir * k.spinner_turn, 8, 0, linear)}, 8},
      {"C4", {}, k.pause},
  });
  // An "x4" row counts as four steps, hence 4 + 1 + 4 + 1 = 10. Four waits of 2 s fill the
  // spinner's 8 s leg, so both routines pause and reverse together; changing either number alone
  // makes them drift.
  head.routine(k.arms_routine).cycle(10, {
      {"C1 x4", {turn(arms_1_and_3, dir * -k.arms_turn, k.arms_time, 0, easeInExpo),
                 turn(arms_2_and_4, dir * k.arms_turn, k.arms_time, 0, easeInExpo)}, 2},
      {"C5",    {}, k.pause},
      {"C6 x4", {turn(arms_1_and_3, dir * k.arms_turn, k.arms_time, 0, easeInExpo),
                 turn(arms_2_and_4, dir * -k.arms_turn, k.arms_time, 0, easeInExpo)}, 2},
      {"C10",   {}, k.pause},
  });
  // clang-format on
}

// The arms' cycle of 4 x b + pause spans one spinner leg, so it runs twice per spinner cycle. Each
// arm flips out and back once in it and ends where it began.
void flipping_arms(LevelDefinition& head, const FlippingArms& k) {
  head.draw_dir(-1, 1);
  // clang-format off
  head.routine(k.spinner_routine).cycle(4, {
      {"C1", {turn(spinner, dir * -k.spin, 4 * k.b, 0, linear)}, 4 * k.b},
      {"C2", {}, k.pause},
      {"C3", {turn(spinner, dir * k.spin, 4 * k.b, 0, linear)}, 4 * k.b},
      {"C4", {}, k.pause},
  });
  // clang-format on
  auto flip = [&k](const char* arm, float times_dir) {
    return turn(arm, dir * times_dir, k.a, 0, easeInExpo);
  };
  // clang-format off
  head.routine(k.arms_routine).cycle(5, {
      {"C1", {flip("mover1", 180), flip("mover3", -180)}, k.b},
      {"C2", {flip("mover2", -180), flip("mover3", 180)}, k.b},
      {"C3", {flip("mover2", 180), flip("mover4", -180)}, k.b},
      {"C4", {flip("mover1", -180), flip("mover4", 180)}, k.b},
      {"C5", {}, k.pause},
  });
  // clang-format on
}

void quarter_turn_arms(LevelDefinition& head, const QuarterTurnArms& k) {
  // The spin and arm angles already contain `dir`, so the draw has to suit them: Level_166 draws
  // -90 or 90 and spins by dir * -7, which is 630 degrees.
  head.draw_dir(k.dir_low, k.dir_high);
  // clang-format off
  head.routine("mover0Rutine").cycle(2, {
      {"C1", {turn(spinner0, k.spin1, k.spin_time, 0, linear)}, k.spin_wait},
      {"C2", {turn(spinner0, k.spin2, k.spin_time, 0, linear)}, k.spin_wait},
  });
  // clang-format on
  auto arm = [&k](const char* object, Angle angle) { return turn(object, angle, k.arm_time, 0, k.arm_ease); };
  // clang-format off
  head.routine("moversRutine").cycle(8, {
      {"C1 x4", {arm("mover1", k.arm1), arm("mover2", k.arm2), arm("mover3", k.arm1), arm("mover4", k.arm2)}, k.arm_wait},
      {"C5 x4", {arm("mover1", k.arm2), arm("mover2", k.arm1), arm("mover3", k.arm2), arm("mover4", k.arm1)}, k.arm_wait},
  });
  // clang-format on
}

// The routines keep step while spin_wait is twice arm_wait, as with 10 and 5 in Level_176: two arm
// steps then fill one spinner leg.
void following_arms(LevelDefinition& head, const FollowingArms& k) {
  head.draw_dir(-1, 1);
  // clang-format off
  head.routine("mover0Rutine").cycle(2, {
      {"C1", {turn(spinner0, dir * -630, 9, 0, linear)}, k.spin_wait},
      {"C2", {turn(spinner0, dir * 630, 9, 0, linear)}, k.spin_wait},
  });
  // The opening runs once, ahead of the cycle, so its 1 s wait becomes a constant lag behind the
  // spinner.
  head.routine("moversRoutine")
      .opening(1, {
          {"O1", {}, 1},
      })
      .cycle(4, {
          {"C1 x2", {turn({"mover4", "mover2"}, dir * -180, 1.5, 0, easeInExpo)}, k.arm_wait},
          {"C3 x2", {turn({"mover4", "mover2"}, dir * 180, 1.5, 0, easeInExpo)}, k.arm_wait},
      });
  // clang-format on
}

void alternating_arm_pairs(LevelDefinition& head, const AlternatingArmPairs& k) {
  head.draw_dir(-1, 1);
  // clang-format off
  head.routine("mover0Rutine").cycle(2, {
      {"C1", {turn(spinner0, dir * -540, k.spin_time, 0, linear)}, k.spin_wait},
      {"C2", {turn(spinner0, dir * 540, k.spin_time, 0, linear)}, k.spin_wait},
  });
  // Neither pair needs a return turn: its two half turns make 360 degrees, which brings it back to
  // its starting pose while the other pair waits.
  head.routine("moversRoutine")
      .opening(1, {
          {"O1", {}, 0.5},
      })
      .cycle(4, {
          {"C1 x2", {turn({"mover1", "mover4"}, dir * -180, k.arm_time, 0, easeInExpo)}, k.arm_wait},
          {"C3 x2", {turn({"mover2", "mover3"}, dir * 180, k.arm_time, 0, easeInExpo)}, k.arm_wait},
      });
  // clang-format on
}

}  // namespace spinner_and_arms
