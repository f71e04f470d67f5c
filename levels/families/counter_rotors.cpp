/*
 * Each function writes one turning scheme into a LevelDefinition: it declares the draw of `dir`,
 * builds rows or steps that turn objects by multiples of it, and lists them as a cycle. Where dir
 * is drawn as -1 or 1, the degrees stand in the table; where it is drawn as an angle such as 51 or
 * 450, the table holds factors. `swings` is the exception that declares no draw, so its caller
 * must do that first, as swings_and_bomb_slider does.
 */
#include "levels/families/counter_rotors.h"

namespace counter_rotors {

using namespace steps;
using enum EaseType;

// The opening moves the odd objects to half of dir, and from there each full swing crosses the
// starting pose. With dir = 51 they stand at 25.5 after O1, at -25.5 after C1 and at 25.5 again
// after C2; the even ones mirror this. Without the half swing the rocking would lie wholly to one
// side of the start.
void alternate_rocking(LevelDefinition& head, const AlternateRocking& k) {
  head.draw_dir(-51, 51);
  const Names odd = {"mover1", "mover3", "mover5"};
  const Names even = {"mover2", "mover4"};
  // clang-format off
  head.routine("moveBombRutine")
      .opening(1, {
          {"O1", {turn(odd, dir * 0.5, k.a / 1.25, 0, easeInOutCubic), turn(even, dir * -0.5, k.a / 1.25, 0, easeInOutCubic)},
           k.b / 1.25},
      })
      .cycle(2, {
          {"C1", {turn(odd, -dir, k.a, 0, easeInOutCubic), turn(even, dir, k.a, 0, easeInOutCubic)}, k.b},
          {"C2", {turn(odd, dir, k.a, 0, easeInOutCubic), turn(even, -dir, k.a, 0, easeInOutCubic)}, k.b},
      });
  // clang-format on
}

// In units of dir the first object turns -3, 2, 3, -2, 2, -3, -2, 3, which sums to 0. The level's
// references must be set before the call, because the objects are read from `head`.
void spring_turns_with_and_against(LevelDefinition& head, const SpringTurnsWithAndAgainst& k) {
  head.draw_dir(-90, 90);
  const Names objects = head.references();
  // The loop below reads one sign for each reference by index, so the two lists must have the same
  // length. The default {1, -1} fits a pair only; a level with a third object has to give three
  // signs.
  if (objects.list.size() != k.signs.size()) level_table_fault(head.number, "every reference needs its sign");
  // One step: every object turns dir times `first` (times its sign) in `time`.
  auto all = [&k, &objects](const char* label, float first, Seconds time, Seconds wait) {
    std::vector<Tween> tweens;
    for (std::size_t i = 0; i < objects.list.size(); ++i) {
      const Row r = turn(objects.list[i].c_str(), dir * (first * k.signs[i]), time, 0, spring);
      tweens.insert(tweens.end(), r.begin(), r.end());
    }
    // The number of objects is known only at run time, so the step starts with an empty tween list
    // and receives the collected one afterwards.
    Step s(label, {}, wait);
    s.tweens = std::move(tweens);
    return s;
  };
  // `three` carries a minus and `two` does not, so equal signs in the table mean opposite senses:
  // with dir = 90, C1 turns the first object by -270 and C2 by 180.
  auto three = [&](const char* label, float sign) { return all(label, -3 * sign, k.long_time, k.long_wait); };
  auto two = [&](const char* label, float sign) { return all(label, 2 * sign, k.short_time, k.short_wait); };
  // clang-format off
  head.routine(k.routine).cycle(8, {
      three("C1", 1), two("C2", 1), three("C3", -1), two("C4", -1),
      two("C5", 1), three("C6", 1), two("C7", -1), three("C8", -1),
  });
  // clang-format on
}

// The six long turns cancel, three each way, but the spring turns do not: ten go on and four back
// in neither object alike without the table's order, so a change to any span also changes where
// the next cycle starts.
void long_and_spring_turns(LevelDefinition& head) {
  // Each wait is 0.1 longer than its turn, which leaves a short rest before the next step.
  const Seconds a = 2.1, b = 2.2;    // time and wait of the long turns
  const Seconds c = 1.15, d = 1.25;  // time and wait of the spring turns
  const Seconds e = 0.15;            // the pause
  head.draw_dir(-1, 1);
  const Row long_back =
      form({turn("mover", dir * -315, a, 0, easeOutSine), turn("moverBomb", dir * 415, a, 0, easeOutSine)});
  const Row long_on =
      form({turn("mover", dir * 315, a, 0, easeOutSine), turn("moverBomb", dir * -415, a, 0, easeOutSine)});
  const Row kick_on =
      form({turn("mover", dir * 125, c, 0, spring), turn("moverBomb", dir * -125, c, 0, spring)});
  const Row kick_back =
      form({turn("mover", dir * -125, c, 0, spring), turn("moverBomb", dir * 125, c, 0, spring)});
  // clang-format off
  head.routine("rotateRutine").cycle(24, {
      {"C1",     {long_back}, b},
      {"C2 x2",  {kick_on}, d},
      {"C4",     {}, e},
      {"C5",     {long_back}, b},
      {"C6 x2",  {kick_on}, d},
      {"C8",     {}, e},
      {"C9",     {long_on}, b},
      {"C10 x2", {kick_back}, d},
      {"C12",    {}, e},
      {"C13",    {long_back}, b},
      {"C14",    {kick_on}, d},
      {"C15",    {kick_back}, d},
      {"C16",    {}, e},
      {"C17",    {long_on}, b},
      {"C18 x2", {kick_on}, d},
      {"C20",    {}, e},
      {"C21",    {long_on}, b},
      {"C22 x2", {kick_on}, d},
      {"C24",    {}, e},
  });
  // clang-format on
}

// mover1 turns by dir in seven steps and by -dir in the other seven, and mover2 does the reverse,
// so both net 0 whatever two values the member gives the draw. The repeat counts must go on adding
// up to 14.
void opposite_runs(LevelDefinition& head, const OppositeRuns& k) {
  head.draw_dir(k.low, k.high);
  const Row m1_on = turn("mover1", dir, k.a, 0, k.ease), m1_back = turn("mover1", -dir, k.a, 0, k.ease);
  const Row m2_on = turn("mover2", dir, k.a, 0, k.ease), m2_back = turn("mover2", -dir, k.a, 0, k.ease);
  // clang-format off
  head.routine("rotateRutine").cycle(14, {
      {"C1",     {m1_on, m2_back}, k.b},
      {"C2 x2",  {m1_back, m2_on}, k.b},
      {"C4",     {m1_on, m2_back}, k.b},
      {"C5 x2",  {m1_back, m2_on}, k.b},
      {"C7 x2",  {m1_on, m2_back}, k.b},
      {"C9",     {m1_back, m2_on}, k.b},
      {"C10 x3", {m1_on, m2_back}, k.b},
      {"C13 x2", {m1_back, m2_on}, k.b},
  });
  // clang-format on
}

// With dir = 450 mover1 turns -450, 360, 450, -450, 360 and 360, in all 630. That is one turn and
// three quarters, so each cycle starts 270 further on than the last, and the pair is back at its
// first pose after four cycles.
void opposite_pair(LevelDefinition& head, const OppositePair& k) {
  head.draw_dir(-450, 450);
  const Row long_back =
      form({turn("mover1", -dir, k.long_time, 0, k.ease), turn("mover2", dir, k.long_time, 0, k.ease)});
  const Row long_on =
      form({turn("mover1", dir, k.long_time, 0, k.ease), turn("mover2", -dir, k.long_time, 0, k.ease)});
  // 450 / 1.25 is 360, a whole turn, so this step brings both objects back to the angle they had
  // before it. Its sense follows dir in all three uses, while the long turns change theirs.
  const Row full = form({turn("mover1", dir / 1.25, k.short_time, 0, k.ease),
                         turn("mover2", dir / -1.25, k.short_time, 0, k.ease)});
  // clang-format off
  head.routine("rotate1Rutine").cycle(6, {
      {"C1",    {long_back}, k.long_wait},
      {"C2",    {full}, k.short_wait},
      {"C3",    {long_on}, k.long_wait},
      {"C4",    {long_back}, k.long_wait},
      {"C5 x2", {full}, k.short_wait},
  });
  // clang-format on
}

// The single object and the pair never turn in the same step; each side has eight of the sixteen.
// mover3 goes as far as a half turn away, by C1 and C2, and C5 and C6 bring it back; mover1 and
// mover2 leave their start by at most a quarter.
void pair_and_single(LevelDefinition& head, const PairAndSingle& k) {
  head.draw_dir(-1, 1);
  auto quarter = [&k](const char* object, float times_dir) {
    return turn(object, dir * times_dir, k.a, 0, easeInExpo);
  };
  const Row third_back = quarter("mover3", -90), third_on = quarter("mover3", 90);
  const Row m1_back = quarter("mover1", -90), m2_on = quarter("mover2", 90);
  const Row m1_on = quarter("mover1", 90), m2_back = quarter("mover2", -90);
  // clang-format off
  head.routine("rotateRutine").cycle(16, {
      {"C1 x2", {third_back}, k.b},
      {"C3", {m1_back, m2_on}, k.b},
      {"C4", {m1_on, m2_back}, k.b},
      {"C5 x2", {third_on}, k.b},
      {"C7", {m1_on, m2_back}, k.b},
      {"C8", {m1_back, m2_on}, k.b},
      {"C9", {third_back}, k.b},
      {"C10", {m1_back, m2_on}, k.b},
      {"C11", {third_on}, k.b},
      {"C12", {m1_on, m2_back}, k.b},
      {"C13", {third_back}, k.b},
      {"C14", {third_on}, k.b},
      {"C15", {m1_back, m2_on}, k.b},
      {"C16", {m1_on, m2_back}, k.b},
  });
  // clang-format on
}

// moverGr and moverBl come to one full turn per cycle, in opposite senses, and so look unmoved.
// moverIn nets 120 x dir, and needs three cycles to come home.
void three_rings(LevelDefinition& head, const ThreeRings& k) {
  head.draw_dir(-1, 1);
  // One step of the three rings: moverGr, moverBl and moverIn by these multiples of dir.
  auto rings = [](const char* label, float gr, float bl, float in, Seconds time, EaseType ease,
                  Seconds wait) {
    return Step(label,
                {turn("moverGr", dir * gr, time, 0, ease), turn("moverBl", dir * bl, time, 0, ease),
                 turn("moverIn", dir * in, time, 0, ease)},
                wait);
  };
  // These five steps carry the label of their first place in the cycle. Later uses wrap them with
  // a new label and keep the same tweens and wait.
  const Step back = rings("C1", -180, 180, -180, k.a, spring, k.b);
  const Step on = rings("C2", 180, -180, 180, k.a, spring, k.b);
  const Step spin_back = rings("C5", -540, 540, -900, k.c, easeOutSine, k.d);
  const Step spin_on = rings("C10", 660, -660, 1020, k.c, easeOutSine, k.d);
  // A spin back and a spin on leave moverGr 120 ahead (660 - 540), which this step takes away
  // again. moverIn is also 120 ahead after them (1020 - 900) but goes back by 240.
  const Step third_back = rings("C13", -120, 120, -240, k.a, spring, k.b);
  // clang-format off
  head.routine("rotateRutine").cycle(20, {
      back,
      on,
      {"C3", back},
      {"C4", on},
      spin_back,
      {"C6", on},
      {"C7", back},
      {"C8", on},
      {"C9", back},
      spin_on,
      {"C11", on},
      {"C12", back},
      third_back,
      {"C14", on},
      {"C15", spin_back},
      {"C16", back},
      {"C17 x2", on},
      {"C19", third_back},
      {"C20", spin_on},
  });
  // clang-format on
}

// `dir` must already be drawn as -1 or 1, since the angles here are in degrees. A swing of -155
// and its counter of 90 leave the first group at -65, and seven such pairs run each way, so the 28
// steps net 0. Each counter has to keep the sign opposite to the swing before it.
void swings(LevelDefinition& head, const Swings& k) {
  auto swing = [&k](const char* label, float first) {
    return Step(
        label,
        {turn(k.first, dir * first, k.a, 0, easeInCubic), turn(k.second, dir * -first, k.a, 0, easeInCubic)},
        k.a);
  };
  // The swing speeds up with easeInCubic and the counter slows down with easeOutCubic. Each wait
  // equals its turn's time, so one follows the other with no rest.
  auto counter = [&k](const char* label, float first) {
    return Step(label,
                {turn(k.first, dir * first, k.b, 0, easeOutCubic),
                 turn(k.second, dir * -first, k.b, 0, easeOutCubic)},
                k.b);
  };
  // clang-format off
  head.routine("rotateRutine").cycle(28, {
      swing("C1", -155),  counter("C2", 90),   swing("C3", 155),   counter("C4", -90),
      swing("C5", -155),  counter("C6", 90),   swing("C7", 155),   counter("C8", -90),
      swing("C9", 155),   counter("C10", -90), swing("C11", -155), counter("C12", 90),
      swing("C13", -155), counter("C14", 90),  swing("C15", 155),  counter("C16", -90),
      swing("C17", -155), counter("C18", 90),  swing("C19", 155),  counter("C20", -90),
      swing("C21", -155), counter("C22", 90),  swing("C23", -155), counter("C24", 90),
      swing("C25", 155),  counter("C26", -90), swing("C27", 155),  counter("C28", -90),
  });
  // clang-format on
}

// k.out_2_2 and k.back_2_2 are used as they are given, without a factor of dir, so a member that
// wants mover2_2 to follow the draw has to put dir into them.
void trio(LevelDefinition& head, const Trio& k) {
  head.draw_dir(k.dir_low, k.dir_high);
  // clang-format off
  const Step out = {"C1", {turn("mover1", -dir, k.out_time, 0, easeInOutSine), turn("mover2_1", dir * 1.45, k.out_time, 0, easeInOutSine),
                           turn("mover2_2", k.out_2_2, k.out_time, 0, easeInOutSine)}, k.out_time};
  // This turn is shorter than the one out, so every pair leaves a remainder: mover1 goes -dir and
  // then dir / 1.4, about -0.29 x dir in all, and the long spin of C7 continues in that sense.
  const Step back = {"C2", {turn("mover1", dir / 1.4, 0.63, 0, easeInOutSine), turn("mover2_1", dir / -1.3, 0.63, 0, easeInOutSine),
                            turn("mover2_2", k.back_2_2, 0.63, 0, easeInOutSine)}, 0.63};
  // Only half the cycle is written out. The remainders and the long spin add up to about -4.66 x
  // dir for mover1, and the negated second half takes exactly that back.
  const Steps first_half = {
      out,
      back,
      {"C3", out},
      {"C4", back},
      {"C5", out},
      {"C6", back},
      {"C7", {turn("mover1", dir * -3.8, 3.75, 0, easeOutSine), turn("mover2_1", dir * 5.7, 3.75, 0, easeOutSine),
              turn("mover2_2", dir * 2.2, 3.75, 0, easeOutSine)}, 3.75},
      {"C8", {}, k.pause},
  };
  // clang-format on
  // C9-C16: C1-C8 with every angle negated.
  head.routine("rotateRutine").cycle(16, in_sign_order(first_half, {plus, minus}));
}

// The draw has to come before the call to `swings`, which uses dir without declaring it. The bomb
// slider does not depend on dir: it goes left first in either case and ends its cycle on the
// right. Its step of 1.9 is fixed here while the swings take their times from k.turning, so those
// times must be chosen to suit 1.9 if the two routines are to keep their phase.
void swings_and_bomb_slider(LevelDefinition& head, const SwingsAndBombSlider& k) {
  head.draw_dir(-1, 1);
  // clang-format off
  head.routine("moverBombRoutine").cycle(2, {
      {"C1", {move_to(bomb_slider, {bomb_slider_left}, 1.1, 0, k.bomb_ease)}, 1.9},
      {"C2", {move_to(bomb_slider, {bomb_slider_right}, 1.1, 0, k.bomb_ease)}, 1.9},
  });
  // clang-format on
  swings(head, k.turning);
}

// Each turn is undone by the next one, -180 by 180 and -270 by 270, so both objects are back at
// their start after every second step. Signs must therefore be changed in pairs, or the cycle no
// longer nets 0.
void half_and_three_quarter_turns(LevelDefinition& head, const HalfAndThreeQuarterTurns& k) {
  head.draw_dir(-1, 1);
  // mover1 by m1 x dir, mover2 by the opposite.
  auto half = [&k](const char* label, float m1) {
    return Step(
        label, {turn("mover1", dir * m1, k.a, 0, spring), turn("mover2", dir * -m1, k.a, 0, spring)}, k.b);
  };
  auto three_quarter = [&k](const char* label, float m1) {
    return Step(
        label, {turn("mover1", dir * m1, k.c, 0, spring), turn("mover2", dir * -m1, k.c, 0, spring)}, k.d);
  };
  // clang-format off
  head.routine("moverRoutine").cycle(24, {
      half("C1", -180),  half("C2", 180),  three_quarter("C3", -270),  three_quarter("C4", 270),
      half("C5", 180),   half("C6", -180), three_quarter("C7", 270),   three_quarter("C8", -270),
      half("C9", -180),  half("C10", 180), three_quarter("C11", -270), three_quarter("C12", 270),
      half("C13", -180), half("C14", 180), three_quarter("C15", -270), three_quarter("C16", 270),
      half("C17", 180),  half("C18", -180), three_quarter("C19", 270), three_quarter("C20", -270),
      half("C21", 180),  half("C22", -180), three_quarter("C23", 270), three_quarter("C24", -270),
  });
  // clang-format on
}

// The angles follow the same course as in alternate_rocking, but the tweens are listed from mover1
// to mover5 instead of odd ones first.
void five_bars(LevelDefinition& head, const FiveBars& k) {
  head.draw_dir(-51, 51);
  // Every bar in row order, the odd ones by `odd` and the even ones by its opposite.
  auto swing = [](const char* label, Angle odd, Seconds time, Seconds wait) {
    return Step(label,
                {turn("mover1", odd, time, 0, easeInOutCubic), turn("mover2", -odd, time, 0, easeInOutCubic),
                 turn("mover3", odd, time, 0, easeInOutCubic), turn("mover4", -odd, time, 0, easeInOutCubic),
                 turn("mover5", odd, time, 0, easeInOutCubic)},
                wait);
  };
  // The opening covers half the angle in 0.8 of the time and wait (1 / 1.25). With dir = -51
  // mover1 goes to -25.5, then to 25.5 in C1 and back to -25.5 in C2, where the cycle can start
  // again.
  head.routine("moveBombRutine")
      .opening(1, {swing("O1", dir * 0.5, k.a / 1.25, k.b / 1.25)})
      .cycle(2, {swing("C1", -dir, k.a, k.b), swing("C2", dir, k.a, k.b)});
}

}  // namespace counter_rotors
