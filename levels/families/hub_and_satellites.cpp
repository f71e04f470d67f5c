/*
 * Writes the step tables of levels in which a hub and its satellites turn together or in
 * alternation. Each function first sets the two values dir is drawn from, then gives head one or
 * two looping routines whose turns are multiples of dir, so the draw mirrors the whole level. Many
 * tables are a short block expanded by in_sign_order, where a plus run repeats the block as
 * written and a minus run repeats it with its turns negated. The first argument of cycle is the
 * step count after expansion, so it has to change together with the runs or repeat labels.
 */
#include "levels/families/hub_and_satellites.h"

namespace hub_and_satellites {

using namespace steps;
using enum EaseType;

// With dir = 90, a plus step turns mover1 and mover4 by -90 and the other three by 90; a minus
// step reverses all five. Three plus and four minus steps leave one minus step over, so a cycle
// ends with mover0 at -90 and mover1 at 90 from where they began.
void pairs_then_hub(LevelDefinition& head, const PairsThenHub& k) {
  head.draw_dir(-90, 90);
  // clang-format off
  const Steps block = {
      {"C1", {turn({"mover1", "mover4"}, -dir, k.satellite_time, 0, k.satellite_ease),
              turn({"mover2", "mover3"}, dir, k.satellite_time, 0, k.satellite_ease),
              turn("mover0", dir, k.hub_time, k.hub_delay, easeInExpo)}, k.wait},
  };
  // clang-format on
  head.routine("moverRoutine").cycle(7, in_sign_order(block, {plus * 2, minus, plus, minus * 3}));
}

void hub_and_wave(LevelDefinition& head, const HubAndWave& k) {
  head.draw_dir(-120, 120);
  // Both routines take this one order and the same wait k.c, which keeps hub and satellites in
  // step; changing either for one routine alone would let them drift apart. Five plus and five
  // minus steps cancel, so a cycle nets 0.
  const std::initializer_list<SignRun> order = {plus * 3, minus * 2, plus * 2, minus * 3};
  const Steps hub = {
      {"C1", {turn("moverMain", -dir, k.a, 0, easeOutBounce)}, k.c},
  };
  // clang-format off
  const Steps satellites = {
      {"C1", {turn("mover1", -dir, k.b, 0.2, easeOutBack),
              turn("mover2", -dir, k.b, 0.4, easeOutBack),
              turn("mover3", -dir, k.b, 0.5, easeOutBack)}, k.c},
  };
  // clang-format on
  head.routine("MainSpeedBoostRoutine").cycle(10, in_sign_order(hub, order));
  head.routine("SpeedBoostRoutine").cycle(10, in_sign_order(satellites, order));
}

// The level's references must be set before this call, with the hub first and the object that
// turns with it last, because the table is built from that list.
void full_turn_and_thirds(LevelDefinition& head, const FullTurnAndThirds& k) {
  head.draw_dir(-360, 360);
  const Names all = head.references();
  // Picked by position, since the last object's name differs between levels; an empty list would
  // make front and back undefined.
  const Names hub = {all.list.front(), all.list.back()};
  // The turn back starts in the frame in which the full turn ends: the wait of C1 is its turn time.
  const Steps block = {
      {"C1", {turn(all, -dir, k.a, 0, k.full_ease)}, k.a},
      {"C2", {turn(hub, dir / 3, k.back_time, 0, k.back_ease)}, k.back_wait},
  };
  // With dir = 360, a plus block takes the hub through -360 and then 120, while the satellites
  // only make the full turn. Six blocks of two steps give the 12, and three of each sign bring the
  // hub back to its start.
  head.routine("rotateRutine").cycle(12, in_sign_order(block, {plus * 2, minus, plus, minus * 2}));
}

// With the default times and c = 2.25, the hub starts at 0.22 s, between mover2 and mover3, yet
// ends last at 0.22 + 1.225 = 1.445 s; mover3 ends at 1.2625 s. That leaves about 0.8 s of rest
// before the next step.
void satellites_then_slower_hub(LevelDefinition& head, const SatellitesThenSlowerHub& k) {
  head.draw_dir(-120, 120);
  // clang-format off
  const Steps block = {
      {"C1", {turn("mover1", -dir, k.a, 0.1, easeOutBack),
              turn("mover2", -dir, k.a, 0.2, easeOutBack),
              turn("mover3", -dir, k.a, 0.3, easeOutBack),
              turn("mover0", dir, k.b, 0.22, easeInExpo)}, k.c},
  };
  // clang-format on
  head.routine("moverRoutine").cycle(7, in_sign_order(block, {plus * 2, minus, plus, minus * 3}));
}

// With dir = 180, the opening plus * 2 is four steps: the hub makes four turns of -90 and each
// satellite two of -180, so all have gone round once. The later runs also end on whole turns, and
// the cycle nets 0.
void half_turn_pairs(LevelDefinition& head, const HalfTurnPairs& k) {
  head.draw_dir(-180, 180);
  // clang-format off
  const Steps block = {
      {"C1", {turn("mover0", dir * -0.5, k.a, 0, easeInExpo),
              turn({"mover1", "mover3"}, -dir, k.a, 0, easeInExpo)}, k.b},
      {"C2", {turn("mover0", dir * -0.5, k.a, 0, easeInExpo),
              turn({"mover2", "mover4"}, -dir, k.a, 0, easeInExpo)}, k.b},
  };
  // clang-format on
  head.routine("rotate1Rutine").cycle(24, in_sign_order(block, {plus * 2, minus * 4, plus * 4, minus * 2}));
}

void two_against_two(LevelDefinition& head, const TwoAgainstTwo& k) {
  // The turns in k must suit this range: with -90 and 90 a quarter turn is plain dir, with -1 and
  // 1 it is dir * 90.
  head.draw_dir(k.low, k.high);
  // clang-format off
  const Steps block = {
      {"C1", {turn({"mover1", "mover4"}, k.back, k.sat_time, 0, easeInExpo),
              turn({"mover2", "mover3"}, k.on, k.sat_time, 0, easeInExpo),
              turn("mover0", k.on, k.hub_time, 0, easeOutBack)}, k.wait},
  };
  // clang-format on
  head.routine("moverRoutine").cycle(7, in_sign_order(block, {plus * 2, minus, plus, minus * 3}));
}

// The delays follow the order of the rows, not the mover numbers: delays[1] belongs to mover3 and
// delays[2] to mover2. The runs add up to 11 plus and 7 minus blocks, 36 steps in all, so a cycle
// leaves the hub turned by four times k.back.
void satellite_steps_and_hub_steps(LevelDefinition& head, const SatelliteStepsAndHubSteps& k) {
  head.draw_dir(k.low, k.high);
  // clang-format off
  const Steps block = {
      {"C1", {turn("mover1", k.back, k.sat_time, k.delays[0], easeInExpo),
              turn("mover3", k.back, k.sat_time, k.delays[1], easeInExpo),
              turn("mover2", k.on, k.sat_time, k.delays[2], easeInExpo),
              turn("mover4", k.on, k.sat_time, k.delays[3], easeInExpo)}, k.sat_wait},
      {"C2", {turn("moverMain", k.back, k.hub_time, 0, easeInExpo)}, k.hub_wait},
  };
  // clang-format on
  head.routine("rotate1Rutine")
      .cycle(36, in_sign_order(
                     block, {plus * 2, minus * 3, plus * 2, minus, plus * 3, minus * 2, plus * 4, minus}));
}

void pairs_each_way_and_hub(LevelDefinition& head, const PairsEachWayAndHub& k) {
  head.draw_dir(-90, 90);
  const Names m13 = {"mover1", "mover3"}, m24 = {"mover2", "mover4"};
  // The satellites keep one sense for four steps and the opposite for the next four. With dir =
  // 90, mover1 therefore goes round once by C7 and is back at its start after C15.
  const Row m13_on = turn(m13, dir, k.a, 0, easeInExpo), m24_back = turn(m24, -dir, k.a, 0, easeInExpo);
  const Row m13_back = turn(m13, -dir, k.a, 0, easeInExpo), m24_on = turn(m24, dir, k.a, 0, easeInExpo);
  // The hub turns back in three steps and on in five, so it does not return with the satellites:
  // each cycle leaves it 2 x dir further, 180 for dir = 90.
  const Row hub_back = turn("mover0", -dir, k.c, 0, easeOutBack);
  const Row hub_on = turn("mover0", dir, k.c, 0, easeOutBack);
  // clang-format off
  head.routine("moversRoutine").cycle(16, {
      {"C1", {m13_on, m24_back}, k.b},    {"C2", {hub_back}, k.d},
      {"C3", {m13_on, m24_back}, k.b},    {"C4", {hub_on}, k.d},
      {"C5", {m13_on, m24_back}, k.b},    {"C6", {hub_on}, k.d},
      {"C7", {m13_on, m24_back}, k.b},    {"C8", {hub_back}, k.d},
      {"C9", {m13_back, m24_on}, k.b},    {"C10", {hub_back}, k.d},
      {"C11", {m13_back, m24_on}, k.b},  {"C12", {hub_on}, k.d},
      {"C13", {m13_back, m24_on}, k.b},  {"C14", {hub_on}, k.d},
      {"C15", {m13_back, m24_on}, k.b},  {"C16", {hub_on}, k.d},
  });
  // clang-format on
}

void all_at_once(LevelDefinition& head, const AllAtOnce& k) {
  head.draw_dir(-1, 1);
  // One number sets all five turns, so the two forms stay exact mirrors. Form A fills 10 of the 21
  // steps and form B 11, which leaves the hub 135 x dir further after each cycle.
  auto form = [&k](const char* label, float hub) {
    return Step(
        label,
        {turn("mover0", dir * hub, k.a, 0, easeOutCubic), turn("mover1", dir * hub, k.a, 0, easeInExpo),
         turn("mover2", dir * -hub, k.a, 0, easeInExpo), turn("mover3", dir * hub, k.a, 0, easeInExpo),
         turn("mover4", dir * -hub, k.a, 0, easeInExpo)},
        k.b);
  };
  // Form A turns the hub -135 x dir, form B 135 x dir.
  // clang-format off
  head.routine("rotateRutine").cycle(21, {
      form("C1 x2", -135),   // A
      form("C3 x3", 135),    // B
      form("C6", -135),      // A
      form("C7 x4", 135),    // B
      form("C11 x2", -135),  // A
      form("C13", 135),      // B
      form("C14", -135),     // A
      form("C15", 135),      // B
      form("C16 x4", -135),  // A
      form("C20 x2", 135),   // B
  });
  // clang-format on
}

void eight_spoke_wheel(LevelDefinition& head, const EightSpokeWheel& k) {
  // The positive value comes first here, unlike in the other shapes with fixed values, so a low
  // draw gives 360; swapping the two would mirror the level for the same draw.
  head.draw_dir(360, -360);
  const Names& satellites = eight_satellites;
  // A pair of sense s = -0.5 (back) or 0.5 (on): the hub turns s x dir alone, then a quarter turn
  // against it while the satellites turn s x dir.
  // clang-format off
  const Steps back = {
      {"C1", {turn("moverMain", dir * -0.5, k.a, 0, easeInSine)}, k.b},
      {"C2", {turn("moverMain", (dir / 360) * 90, k.c, 0, easeOutSine), turn(satellites, dir * -0.5, k.c, 0, easeOutBack)}, k.d},
  };
  // clang-format on
  // Pairs 1, 2, 4, 7 and 8 go back, pairs 3, 5, 6 and 9 on (the hub's (dir / -360) * 90 is the
  // negated quarter turn).
  head.routine("moversRoutine")
      .cycle(18, in_sign_order(back, {plus * 2, minus, plus, minus * 2, plus * 2, minus}));
}

void quarter_turn_satellites_and_hub(LevelDefinition& head, const QuarterTurnSatellitesAndHub& k) {
  head.draw_dir(-90, 90);
  auto satellites = [&k](const char* label, Angle one_three, Angle two_four) {
    return Step(label,
                {turn("mover1", one_three, k.a, 0, easeInExpo), turn("mover2", two_four, k.a, 0, easeInExpo),
                 turn("mover3", one_three, k.a, 0, easeInExpo), turn("mover4", two_four, k.a, 0, easeInExpo)},
                k.b);
  };
  // With dir = 90, the hub stands at -90, 0, 90, 0, -90, 0, 90 and 180 after its eight steps.
  auto hub = [&k](const char* label, Angle angle) {
    return Step(label, {turn("mover0", angle, k.c, 0, easeOutBack)}, k.d);
  };
  // clang-format off
  head.routine("moversRoutine").cycle(16, {
      satellites("C1", dir, -dir),   hub("C2", -dir),
      satellites("C3", dir, -dir),   hub("C4", dir),
      satellites("C5", dir, -dir),   hub("C6", dir),
      satellites("C7", dir, -dir),   hub("C8", -dir),
      satellites("C9", -dir, dir),   hub("C10", -dir),
      satellites("C11", -dir, dir),  hub("C12", dir),
      satellites("C13", -dir, dir),  hub("C14", dir),
      satellites("C15", -dir, dir),  hub("C16", dir),
  });
  // clang-format on
}

void hub_and_pairs_in_turn(LevelDefinition& head, const HubAndPairsInTurn& k) {
  head.draw_dir(-180, 180);
  // Hub and pair share time, ease and delay, so they start and stop together; the hub's angle is
  // passed as half the pair's.
  auto step = [&k](const char* label, Angle hub, const Names& pair, Angle angle) {
    return Step(label, {turn("mover0", hub, k.a, 0, easeInExpo), turn(pair, angle, k.a, 0, easeInExpo)}, k.b);
  };
  const Names odd = {"mover1", "mover3"}, even = {"mover2", "mover4"};
  // Two steps of the negative sense: the hub with mover1 and mover3, then with mover2 and mover4.
  const Steps back = {step("C1", dir * -0.5, odd, -dir), step("C2", dir * -0.5, even, -dir)};
  // Negative in steps 1-4 and 13-20, positive in steps 5-12 and 21-24.
  head.routine("rotate1Rutine").cycle(24, in_sign_order(back, {plus * 2, minus * 4, plus * 4, minus * 2}));
}

void hub_and_two_satellites(LevelDefinition& head, const HubAndTwoSatellites& k) {
  head.draw_dir(-1, 1);
  auto step = [&k](const char* label, float hub, float satellites) {
    return Step(label,
                {turn("moverMain", dir * hub, k.a, 0, easeInOutSine),
                 turn({"mover1", "mover2"}, dir * satellites, k.a, 0, easeInOutSine)},
                k.b);
  };
  // The first four steps turn the hub by -180, -90, -180 and -90 times dir, and the satellites by
  // the same total of -540; the fifth and sixth are their negatives and undo it.
  const Step first = step("C1", -180, -90), second = step("C2", -90, -180);
  const Step fifth = step("C5", 180, 90), sixth = step("C6", 90, 180);
  // clang-format off
  head.routine("rotate12Rutine").cycle(8, {
      first,
      second,
      {"C3", first},
      {"C4", second},
      fifth,
      sixth,
      {"C7", fifth},
      {"C8", sixth},
  });
  // clang-format on
}

void hub_and_satellite_wave(LevelDefinition& head, const HubAndSatelliteWave& k) {
  head.draw_dir(-1, 1);
  const Row hub_on = turn("moverMain", dir * 120, k.a, 0, k.hub_ease);
  const Row hub_back = turn("moverMain", dir * -120, k.a, 0, k.hub_ease);
  // clang-format off
  head.routine("mainSpeedBoostRoutine").cycle(10, {
      {"C1", {hub_on}, k.c},
      {"C2 x2", {hub_back}, k.c},
      {"C4 x2", {hub_on}, k.c},
      {"C6 x2", {hub_back}, k.c},
      {"C8 x3", {hub_on}, k.c},
  });
  // clang-format on
  auto wave = [&k](const char* label, Angle angle) {
    // The last satellite ends k.b + 0.4 s into the step, so with the default wait of 2.05 s the
    // wave finishes in time while k.b is at most 1.65 s.
    return Step(
        label,
        {turn("mover1", angle, k.b, 0, k.satellite_ease), turn("mover2", angle, k.b, 0.2, k.satellite_ease),
         turn("mover3", angle, k.b, 0.4, k.satellite_ease)},
        k.c);
  };
  // The table reuses these two steps under new labels, and the label carries the repeat count: on
  // runs once as C1 and three times as C8 x3. The counts must match those of the hub's table to
  // keep the signs equal.
  const Step on = wave("C1", dir * 120);
  const Step back = wave("C2 x2", dir * -120);
  // clang-format off
  head.routine("SpeedBoostRoutine").cycle(10, {
      on,
      back,
      {"C4 x2", on},
      {"C6 x2", back},
      {"C8 x3", on},
  });
  // clang-format on
}

}  // namespace hub_and_satellites
