/*
 * Declares rotating-obstacle routines: each function draws dir from two values and fills a cycle
 * with signed turns, directly or through flip_and_kick or nine_pair_swing. Those two shared
 * functions write one pair of turns and let in_sign_order repeat and mirror it. Turns accumulate,
 * so a table whose degrees do not cancel leaves the objects at a new angle each time it repeats.
 * The number passed to cycle counts steps with their repeats, so a label such as "C2 x2" adds two,
 * and it has to be changed together with the table.
 */
#include "levels/families/rotors.h"

namespace rotors {

using namespace steps;
using enum EaseType;

// The long turns and the kicks each cancel over the twelve steps. In units of dir the object is
// back at 0 after C4, C8 and C12. In the first four steps a kick carries on in the sense of the
// long turn before it (-440, then -90); in the other eight it goes against it.
void swing_and_kick(LevelDefinition& head, const SwingAndKick& k) {
  head.draw_dir(-1, 1);
  // clang-format off
  head.routine("rotateRutine").cycle(12, {
      {"C1", {turn("mover", dir * -440, k.a, 0, k.long_ease)}, k.b},
      {"C2", {turn("mover", dir * -90, k.c, 0, easeOutQuart)}, k.d},
      {"C3", {turn("mover", dir * 440, k.a, 0, k.long_ease)}, k.b},
      {"C4", {turn("mover", dir * 90, k.c, 0, easeOutQuart)}, k.d},
      {"C5", {turn("mover", dir * -440, k.a, 0, k.long_ease)}, k.b},
      {"C6", {turn("mover", dir * 90, k.c, 0, easeOutQuart)}, k.d},
      {"C7", {turn("mover", dir * 440, k.a, 0, k.long_ease)}, k.b},
      {"C8", {turn("mover", dir * -90, k.c, 0, easeOutQuart)}, k.d},
      {"C9", {turn("mover", dir * 440, k.a, 0, k.long_ease)}, k.b},
      {"C10", {turn("mover", dir * -90, k.c, 0, easeOutQuart)}, k.d},
      {"C11", {turn("mover", dir * -440, k.a, 0, k.long_ease)}, k.b},
      {"C12", {turn("mover", dir * 90, k.c, 0, easeOutQuart)}, k.d},
  });
  // clang-format on
}

// Dividing dir by -115 leaves just a reversed sign, so the long turn runs against the kick. A draw
// of 115 gives a long turn of -220 and a kick of 115, a net -105 for the pair; a draw of -115
// gives the mirror image.
void flip_and_kick_of_three(LevelDefinition& head, const FlipAndKickOfThree& k) {
  // The expressions in dir are built before flip_and_kick declares the draw, so dir must stand for
  // the value drawn later and not for a number read here. The divisor -115 has to follow dir_low
  // and dir_high if these change.
  flip_and_kick(
      head, {.dir_low = -115,
             .dir_high = 115,
             .long_turn = (dir / -115) * 220,
             .kick = dir,
             .long_time = k.a,
             .long_wait = k.a,
             .kick_time = k.b,
             .kick_wait = k.c});
}

// A pair winds up by 120 and then turns 360 the other way, a net -240 times dir. nine_pair_swing
// leaves one mirrored pair over, so a cycle ends 240 * dir further on and the pose repeats after
// three cycles.
void nine_pair_swing_of_one(LevelDefinition& head, const NinePairTimes& t) {
  nine_pair_swing(
      head, {.dir_low = -1,
             .dir_high = 1,
             .wind = dir * 120,
             .long_turn = dir * -360,
             .wind_ease = easeInExpo,
             .long_ease = easeOutSine,
             .a = t.a,
             .b = t.b,
             .c = t.c,
             .d = t.d});
}

// Here the draw carries the full angle instead of a sign. With dir = 300 the wind is 100 and the
// long turn -300, the same 1 to 3 ratio as in nine_pair_swing_of_one. The net is -200 for a pair
// and +200 for a cycle, so the pose repeats after nine cycles.
void nine_pair_swing_of_two(LevelDefinition& head, const NinePairTimes& t) {
  nine_pair_swing(
      head, {.dir_low = 300,
             .dir_high = -300,
             .wind = dir / 3,
             .long_turn = -dir,
             .wind_ease = easeInExpo,
             .long_ease = easeOutSine,
             .a = t.a,
             .b = t.b,
             .c = t.c,
             .d = t.d});
}

// The two long turns cancel, and so do the short ones: two on, one back, one on, two back. The
// object therefore ends the cycle at its starting angle whatever the two sizes are. The six
// entries make eight steps, because C2 and C7 run twice.
void long_and_short_rocking(LevelDefinition& head, const LongAndShortRocking& k) {
  head.draw_dir(-1, 1);
  const Row long_back = turn("mover", dir * -k.long_turn, k.long_time, 0, k.long_ease);
  const Row long_on = turn("mover", dir * k.long_turn, k.long_time, 0, k.long_ease);
  const Row short_on = turn("mover", dir * k.short_turn, k.short_time, 0, k.short_ease);
  const Row short_back = turn("mover", dir * -k.short_turn, k.short_time, 0, k.short_ease);
  // clang-format off
  head.routine("moverUpDown1Routine").cycle(8, {
      {"C1",    {long_back}, k.long_wait},
      {"C2 x2", {short_on}, k.short_wait},
      {"C4",    {short_back}, k.short_wait},
      {"C5",    {long_on}, k.long_wait},
      {"C6",    {short_on}, k.short_wait},
      {"C7 x2", {short_back}, k.short_wait},
  });
  // clang-format on
}

// Both turns are passed on as they stand, and nine_pair_swing does not multiply them by dir
// either. Their signs, and any dependence on the draw, must therefore already be in k. Just the
// two eases are fixed here, to the same pair as in the functions for one and two objects.
void mirrored_nine_pair_swing(LevelDefinition& head, const MirroredNinePairSwing& k) {
  nine_pair_swing(
      head, {.dir_low = k.low,
             .dir_high = k.high,
             .wind = k.short_turn,
             .long_turn = k.full_turn,
             .wind_ease = easeInExpo,
             .long_ease = easeOutSine,
             .a = k.a,
             .b = k.b,
             .c = k.c,
             .d = k.d});
}

// The rocks of 70 are centred on half turns, which explains the odd angles: 215 is 180 + 35 and
// 250 is 180 + 70. In units of dir the opening goes to -215, and the first rocks run between -215
// and -145, around -180. C6 moves the centre to -360, C11 back to -180, C17 to 0, and C22 returns
// to -215. Changing 70 alone would lose this alignment and the closed cycle.
void rocking_and_long_turn(LevelDefinition& head, const RockingAndLongTurn& k) {
  head.draw_dir(-1, 1);
  // clang-format off
  head.routine("rotate1Rutine")
      .opening(1, {
          {"O1", {turn("mover", dir * -215, k.aa, 0, easeInOutSine)}, k.aa},
      })
      .cycle(22, {
          {"C1", {turn("mover", dir * 70, k.a, 0, easeInOutSine)}, k.a},
          {"C2", {turn("mover", dir * -70, k.a, 0, easeInOutSine)}, k.a},
          {"C3", {turn("mover", dir * 70, k.a, 0, easeInOutSine)}, k.a},
          {"C4", {turn("mover", dir * -70, k.a, 0, easeInOutSine)}, k.a},
          {"C5", {turn("mover", dir * 70, k.a, 0, easeInOutSine)}, k.a},
          {"C6", {turn("mover", dir * -250, k.b, 0, k.long_ease)}, k.b},
          {"C7", {turn("mover", dir * 70, k.a, 0, easeInOutSine)}, k.a},
          {"C8", {turn("mover", dir * -70, k.a, 0, easeInOutSine)}, k.a},
          {"C9", {turn("mover", dir * 70, k.a, 0, easeInOutSine)}, k.a},
          {"C10", {turn("mover", dir * -70, k.a, 0, easeInOutSine)}, k.a},
          {"C11", {turn("mover", dir * 250, k.b, 0, k.long_ease)}, k.b},
          {"C12", {turn("mover", dir * -70, k.a, 0, easeInOutSine)}, k.a},
          {"C13", {turn("mover", dir * 70, k.a, 0, easeInOutSine)}, k.a},
          {"C14", {turn("mover", dir * -70, k.a, 0, easeInOutSine)}, k.a},
          {"C15", {turn("mover", dir * 70, k.a, 0, easeInOutSine)}, k.a},
          {"C16", {turn("mover", dir * -70, k.a, 0, easeInOutSine)}, k.a},
          {"C17", {turn("mover", dir * 250, k.b, 0, k.long_ease)}, k.b},
          {"C18", {turn("mover", dir * -70, k.a, 0, easeInOutSine)}, k.a},
          {"C19", {turn("mover", dir * 70, k.a, 0, easeInOutSine)}, k.a},
          {"C20", {turn("mover", dir * -70, k.a, 0, easeInOutSine)}, k.a},
          {"C21", {turn("mover", dir * 70, k.a, 0, easeInOutSine)}, k.a},
          {"C22", {turn("mover", dir * -250, k.b, 0, k.long_ease)}, k.b},
      });
  // clang-format on
}

// The signs alternate at every step, so what shifts the rocking is where the factor k replaces a
// plain turn: forward in C4 and C8, backward in C11, C15 and C19. The net of a cycle is dir * (1 -
// k). With k = 1 it closes exactly; with k = 2 it would end at -dir.
void rocker(LevelDefinition& head, const Rocker& s) {
  head.draw_dir(s.dir_low, s.dir_high);
  const Names o = head.references();
  const Seconds a = s.time;
  // Unlike in the functions around it, k is here the factor of the longer turns and not the set of
  // constants, which is s.
  const float k = s.k;
  // clang-format off
  head.routine("rotateRutine").cycle(20, {
      {"C1", {turn(o, -dir, a, 0, easeInOutSine)}, a},
      {"C2", {turn(o, dir, a, 0, easeInOutSine)}, a},
      {"C3", {turn(o, -dir, a, 0, easeInOutSine)}, a},
      {"C4", {turn(o, dir * k, a, 0, easeInOutSine)}, a},
      {"C5", {turn(o, -dir, a, 0, easeInOutSine)}, a},
      {"C6", {turn(o, dir, a, 0, easeInOutSine)}, a},
      {"C7", {turn(o, -dir, a, 0, easeInOutSine)}, a},
      {"C8", {turn(o, dir * k, a, 0, easeInOutSine)}, a},
      {"C9", {turn(o, -dir, a, 0, easeInOutSine)}, a},
      {"C10", {turn(o, dir, a, 0, easeInOutSine)}, a},
      {"C11", {turn(o, dir * -k, a, 0, easeInOutSine)}, a},
      {"C12", {turn(o, dir, a, 0, easeInOutSine)}, a},
      {"C13", {turn(o, -dir, a, 0, easeInOutSine)}, a},
      {"C14", {turn(o, dir, a, 0, easeInOutSine)}, a},
      {"C15", {turn(o, dir * -k, a, 0, easeInOutSine)}, a},
      {"C16", {turn(o, dir, a, 0, easeInOutSine)}, a},
      {"C17", {turn(o, -dir, a, 0, easeInOutSine)}, a},
      {"C18", {turn(o, dir, a, 0, easeInOutSine)}, a},
      {"C19", {turn(o, dir * -k, a, 0, easeInOutSine)}, a},
      {"C20", {turn(o, dir, a, 0, easeInOutSine)}, a},
  });
  // clang-format on
}

// Seven turns go each way, so the cycle closes. Counted in turns of dir, the object reaches 2, 1,
// 3, 0, 2, -1 and 0 after the seven entries, so it strays further to the side of dir than to the
// other.
void sign_pattern(LevelDefinition& head, const SignPattern& k) {
  const Names objects = head.references();
  // The second value is derived from the first, which makes the two possible cycles exact mirror
  // images.
  head.draw_dir(k.dir_low, -k.dir_low);
  // clang-format off
  head.routine("rotateRutine").cycle(14, {
      {"C1 x2",  {turn(objects, dir, k.a, 0, easeInBack)}, k.b},
      {"C3",     {turn(objects, -dir, k.a, 0, easeInBack)}, k.b},
      {"C4 x2",  {turn(objects, dir, k.a, 0, easeInBack)}, k.b},
      {"C6 x3",  {turn(objects, -dir, k.a, 0, easeInBack)}, k.b},
      {"C9 x2",  {turn(objects, dir, k.a, 0, easeInBack)}, k.b},
      {"C11 x3", {turn(objects, -dir, k.a, 0, easeInBack)}, k.b},
      {"C14",    {turn(objects, dir, k.a, 0, easeInBack)}, k.b},
  });
  // clang-format on
}

// The angles do not quite cancel: -230, 270, -360 and 310 add up to -10, so each cycle starts 10
// degrees further round, against the sign of dir. The pauses are steps without a turn and count
// towards the eight. They are separate because the wait of a turning step equals the time of its
// turn.
void bouncing_turns(LevelDefinition& head, const BouncingTurns& k) {
  const Names objects = head.references();
  head.draw_dir(-1, 1);
  // clang-format off
  head.routine("rotateRutine").cycle(8, {
      {"C1", {turn(objects, dir * -230, k.c1, 0, easeOutBounce)}, k.c1},
      {"C2", {}, k.pause},
      {"C3", {turn(objects, dir * 270, k.c3, 0, easeOutBounce)}, k.c3},
      {"C4", {}, k.pause},
      {"C5", {turn(objects, dir * -360, k.c5, 0, easeOutBounce)}, k.c5},
      {"C6", {}, k.pause},
      {"C7", {turn(objects, dir * 310, k.c7, 0, easeOutBounce)}, k.c7},
      {"C8", {}, k.pause},
  });
  // clang-format on
}

void meeting_rocks(LevelDefinition& head, const MeetingRocks& k) {
  const Names objects = head.references();
  head.draw_dir(-125, 125);
  // clang-format off
  head.routine("rotateRutine").cycle(8, {
      {"C1", {turn(objects, -dir, k.a, 0, easeInOutSine)}, k.a},
      {"C2", {turn(objects, dir * k.factor, k.a, 0, easeInOutSine)}, k.a},
      {"C3", {turn(objects, -dir, k.a, 0, easeInOutSine)}, k.a},
      {"C4", {turn(objects, dir * k.factor, k.a, 0, easeInOutSine)}, k.a},
      {"C5", {turn(objects, -dir, k.a, 0, easeInOutSine)}, k.a},
      {"C6", {turn(objects, dir, k.a, 0, easeInOutSine)}, k.a},
      {"C7", {turn(objects, dir * -k.factor, k.a, 0, easeInOutSine)}, k.a},
      {"C8", {turn(objects, dir, k.a, 0, easeInOutSine)}, k.a},
  });
  // clang-format on
}

// A long turn is followed by a kick the other way, so a pair gains 7/12 of dir. Six pairs go back
// and eight go on, which leaves a cycle two pairs ahead. With dir = 240, for example, a kick is
// 100, a pair gains 140 and the cycle ends 280 further on.
void long_turns_and_short_backs(LevelDefinition& head, const LongTurnsAndShortBacks& k) {
  const Names objects = head.references();
  head.draw_dir(k.low, k.high);
  const Row back = turn(objects, -dir, k.long_time, 0, easeInCubic);
  const Row on = turn(objects, dir, k.long_time, 0, easeInCubic);
  // The kick is a fraction of the drawn angle, so it grows and shrinks with k.low and k.high and
  // needs no constant of its own.
  const Row kick_on = turn(objects, dir / 2.4, k.short_time, 0, easeOutCubic);
  const Row kick_back = turn(objects, dir / -2.4, k.short_time, 0, easeOutCubic);
  const Seconds lw = k.long_wait, sw = k.short_wait;
  // clang-format off
  head.routine("rotateRutine").cycle(28, {
      {"C1", {back}, lw},       {"C2", {kick_on}, sw},
      {"C3", {on}, lw},         {"C4", {kick_back}, sw},
      {"C5", {back}, lw},       {"C6", {kick_on}, sw},
      {"C7", {back}, lw},       {"C8", {kick_on}, sw},
      {"C9", {on}, lw},         {"C10", {kick_back}, sw},
      {"C11", {back}, lw},      {"C12", {kick_on}, sw},
      {"C13", {on}, lw},        {"C14", {kick_back}, sw},
      {"C15", {back}, lw},      {"C16", {kick_on}, sw},
      {"C17", {on}, lw},        {"C18", {kick_back}, sw},
      {"C19", {on}, lw},        {"C20", {kick_back}, sw},
      {"C21", {back}, lw},      {"C22", {kick_on}, sw},
      {"C23", {on}, lw},        {"C24", {kick_back}, sw},
      {"C25", {on}, lw},        {"C26", {kick_back}, sw},
      {"C27", {on}, lw},        {"C28", {kick_back}, sw},
  });
  // clang-format on
}

// Nine turns go back and five go on, so a cycle ends four turns back, at -432 * dir. That looks
// like 72 degrees, and the pose at the start of a cycle repeats after five cycles.
void fourteen_signed_turns(LevelDefinition& head, const FourteenSignedTurns& k) {
  head.draw_dir(-1, 1);
  const Row back = turn("mover", dir * -108, k.a, 0, easeInOutQuart);
  const Row on = turn("mover", dir * 108, k.a, 0, easeInOutQuart);
  // clang-format off
  head.routine("rotateRutine").cycle(14, {
      {"C1 x2", {back}, k.b},
      {"C3", {on}, k.b},
      {"C4 x2", {back}, k.b},
      {"C6", {on}, k.b},
      {"C7", {back}, k.b},
      {"C8 x2", {on}, k.b},
      {"C10 x3", {back}, k.b},
      {"C13", {on}, k.b},
      {"C14", {back}, k.b},
  });
  // clang-format on
}

// The pair is given for one sense, and in_sign_order supplies the mirrored ones. Seven A and seven
// B make 14 pairs, or 28 steps, and they cancel whatever angles are passed in. The pair ends stay
// between one pair behind the start and two ahead of it. The signs of long_turn and kick are used
// as given, so the caller decides whether the kick opposes the long turn.
void flip_and_kick(LevelDefinition& head, const FlipAndKick& k) {
  const Names objects = head.references();
  head.draw_dir(k.dir_low, k.dir_high);
  const Steps A = {
      {"C1", {turn(objects, k.long_turn, k.long_time, 0, easeInCubic)}, k.long_wait},
      {"C2", {turn(objects, k.kick, k.kick_time, 0, easeOutCubic)}, k.kick_wait},
  };
  // A B A B B A A B A B A A B B, B being A mirrored.
  head.routine("rotateRutine")
      .cycle(28, in_sign_order(
                     A, {plus, minus, plus, minus * 2, plus * 2, minus, plus, minus, plus * 2, minus * 2}));
}

// The second six steps are the first six with their signs reversed, so the cycle closes. Less the
// 120 turned back, the long turns gain 395, 415 and 385, which is 35, 55 and 25 degrees past a
// full turn. The stopping angle therefore varies although the turns look alike.
void long_turns_and_turns_back(LevelDefinition& head, const LongTurnsAndTurnsBack& k) {
  const Names objects = head.references();
  head.draw_dir(-1, 1);
  // The argument is a multiple of dir, sign included. The captures by reference are fine because
  // the helper is used just while the table is being built.
  auto long_turn = [&k, &objects](float times_dir) {
    return Row(turn(objects, dir * times_dir, k.a, 0, easeInOutSine));
  };
  auto short_turn = [&k, &objects](float times_dir) {
    return Row(turn(objects, dir * times_dir, k.c, 0, easeOutBack));
  };
  // clang-format off
  head.routine("rotateRutine").cycle(12, {
      {"C1", {long_turn(-515)}, k.b}, {"C2", {short_turn(120)}, k.d},
      {"C3", {long_turn(-535)}, k.b}, {"C4", {short_turn(120)}, k.d},
      {"C5", {long_turn(-505)}, k.b}, {"C6", {short_turn(120)}, k.d},
      {"C7", {long_turn(515)}, k.b},  {"C8", {short_turn(-120)}, k.d},
      {"C9", {long_turn(535)}, k.b},  {"C10", {short_turn(-120)}, k.d},
      {"C11", {long_turn(505)}, k.b}, {"C12", {short_turn(-120)}, k.d},
  });
  // clang-format on
}

// A long turn with its kick gains 300 - 120 = 180, and a turn back with its kick loses 240 - 120 =
// 120. With three of each, a cycle ends 180 * dir further on, so the starting pose returns after
// two cycles. The kicks cancel among themselves.
void turns_and_kicks(LevelDefinition& head, const TurnsAndKicks& k) {
  head.draw_dir(1, -1);
  const Row long_on = turn("mover", dir * 300, k.long_time, 0, easeInOutSine);
  const Row long_back = turn("mover", dir * -240, k.back_time, 0, easeInOutSine);
  const Row kick_back = turn("mover", dir * -120, k.kick_time, 0, easeOutSine);
  const Row kick_on = turn("mover", dir * 120, k.kick_time, 0, easeOutSine);
  // clang-format off
  head.routine("rotateRutine").cycle(12, {
      {"C1", {long_on}, k.long_wait},    {"C2", {kick_back}, k.kick_wait},
      {"C3", {long_back}, k.back_wait},  {"C4", {kick_on}, k.kick_wait},
      {"C5", {long_on}, k.long_wait},    {"C6", {kick_back}, k.kick_wait},
      {"C7", {long_on}, k.long_wait},    {"C8", {kick_back}, k.kick_wait},
      {"C9", {long_back}, k.back_wait},  {"C10", {kick_on}, k.kick_wait},
      {"C11", {long_back}, k.back_wait}, {"C12", {kick_on}, k.kick_wait},
  });
  // clang-format on
}

// The sign order has four P and five Q, nine pairs or 18 steps. One Q is left over, so each cycle
// ends one mirrored pair away from its start, unlike flip_and_kick, which closes. Callers give
// wind and long_turn with their signs and usually opposed, so the first turn is a run-up for the
// second.
void nine_pair_swing(LevelDefinition& head, const NinePairSwing& k) {
  const Names objects = head.references();
  head.draw_dir(k.dir_low, k.dir_high);
  const Steps P = {
      {"C1", {turn(objects, k.wind, k.a, 0, k.wind_ease)}, k.b},
      {"C2", {turn(objects, k.long_turn, k.c, 0, k.long_ease)}, k.d},
  };
  // P Q Q P Q Q P P Q, Q being P mirrored.
  head.routine("rotateRutine")
      .cycle(18, in_sign_order(P, {plus, minus * 2, plus, minus * 2, plus * 2, minus}));
}

// The angles -225, 270, -315 and 270 add up to 0, passing through -225, 45 and -270 in units of
// dir. The times grow with the angles, which keeps the average speed near 135 degrees a second; an
// angle changed alone would break that. Just the third wait differs between callers.
void spring_rocking(LevelDefinition& head, const SpringRocking& k) {
  head.draw_dir(-1, 1);
  // clang-format off
  head.routine("rotateRutine").cycle(4, {
      {"C1", {turn("mover2", dir * -225, 1.65, 0, spring)}, 2.25},
      {"C2", {turn("mover2", dir * 270, 2, 0, spring)}, 2.6},
      {"C3", {turn("mover2", dir * -315, 2.3, 0, spring)}, k.third_wait},
      {"C4", {turn("mover2", dir * 270, 2, 0, spring)}, 2.6},
  });
  // clang-format on
}

// In units of degrees with dir = 120, the first rocks run between -120 and 0. C6 adds 259.92 and
// moves the rocking to between about 20 and 140, and C11 takes the same amount off again, so C12
// ends at 0. The factor 2.166 must stay equal in both steps for the cycle to close.
void rock_and_swing(LevelDefinition& head, const RockAndSwing& k) {
  head.draw_dir(-120, 120);
  const Row back = turn("mover1", -dir, k.a, 0, easeInOutSine);
  const Row on = turn("mover1", dir, k.a, 0, easeInOutSine);
  // clang-format off
  head.routine("rotateRutine").cycle(12, {
      {"C1", {back}, k.a},
      {"C2", {on}, k.a},
      {"C3", {back}, k.a},
      {"C4", {on}, k.a},
      {"C5", {back}, k.a},
      {"C6", {turn("mover1", dir * 2.166, k.a, 0, easeInOutSine)}, k.a},
      {"C7", {back}, k.a},
      {"C8", {on}, k.a},
      {"C9", {back}, k.a},
      {"C10", {on}, k.a},
      {"C11", {turn("mover1", dir * -2.166, k.a, 0, easeInOutSine)}, k.a},
      {"C12", {on}, k.a},
  });
  // clang-format on
}

// Five turns go back and three go on, so a cycle ends at -480 * dir, which looks like a third of a
// turn. The starting pose returns after three cycles. The linear ease keeps the speed even within
// a turn.
void steady_turns(LevelDefinition& head, const SteadyTurns& k) {
  const Names objects = head.references();
  head.draw_dir(1, -1);
  const Row back = turn(objects, dir * -240, k.a, 0, linear);
  const Row on = turn(objects, dir * 240, k.a, 0, linear);
  // clang-format off
  head.routine("moversRoutine").cycle(8, {
      {"C1", {back}, k.b},
      {"C2", {on}, k.b},
      {"C3 x2", {back}, k.b},
      {"C5", {on}, k.b},
      {"C6 x2", {back}, k.b},
      {"C8", {on}, k.b},
  });
  // clang-format on
}

// The 32 steps fall into eight groups of three half turns and one whole turn. The whole turns
// leave the pose unchanged, and the net of the cycle is 2 * dir, one full turn, so the object
// looks the same at every restart.
void spring_half_turns(LevelDefinition& head, const SpringHalfTurns& k) {
  head.draw_dir(-180, 180);
  const Row half_back = turn("mover", -dir, k.a, 0, spring), half_on = turn("mover", dir, k.a, 0, spring);
  // These are full turns because dir is already 180 or -180 here, not a bare sign.
  const Row whole_back = turn("mover", dir * -2, k.c, 0, easeOutSine),
            whole_on = turn("mover", dir * 2, k.c, 0, easeOutSine);
  // clang-format off
  head.routine("rotateRutine").cycle(32, {
      {"C1 x3", {half_back}, k.b},  {"C4", {whole_back}, k.d},
      {"C5 x3", {half_on}, k.b},    {"C8", {whole_on}, k.d},
      {"C9", {half_on}, k.b},       {"C10", {half_back}, k.b},  {"C11", {half_on}, k.b},   {"C12", {whole_back}, k.d},
      {"C13", {half_back}, k.b},    {"C14", {half_on}, k.b},    {"C15", {half_back}, k.b}, {"C16", {whole_on}, k.d},
      {"C17 x2", {half_back}, k.b}, {"C19", {half_on}, k.b},    {"C20", {whole_back}, k.d},
      {"C21", {half_on}, k.b},      {"C22 x2", {half_back}, k.b}, {"C24", {whole_on}, k.d},
      {"C25", {half_on}, k.b},      {"C26", {half_back}, k.b},  {"C27", {half_on}, k.b},   {"C28", {whole_on}, k.d},
      {"C29 x2", {half_back}, k.b}, {"C31", {half_on}, k.b},    {"C32", {whole_on}, k.d},
  });
  // clang-format on
}

// This has the same order of signs as steady_turns but turns moverMain alone. Mind the names when
// moving steps between the two: here `on` is the negative turn of -240 and `back` the positive
// one. A cycle again ends at -480 * dir.
void constant_speed_turns(LevelDefinition& head, const ConstantSpeedTurns& k) {
  head.draw_dir(1, -1);
  const Row on = turn("moverMain", dir * -240, k.a, 0, linear);
  const Row back = turn("moverMain", dir * 240, k.a, 0, linear);
  // clang-format off
  head.routine("moversRoutine").cycle(8, {
      {"C1", {on}, k.b},
      {"C2", {back}, k.b},
      {"C3 x2", {on}, k.b},
      {"C5", {back}, k.b},
      {"C6 x2", {on}, k.b},
      {"C8", {back}, k.b},
  });
  // clang-format on
}

// Four turns go back and five go on, so a cycle ends 120 * dir further on and the pose repeats
// after three cycles.
void thirds_together(LevelDefinition& head, const ThirdsTogether& k) {
  head.draw_dir(-1, 1);
  // One row turns both objects, so they get the same angle, time and ease and keep their relative
  // position.
  const Names both = {"moverBomb", "moverMain"};
  const Row back = turn(both, dir * -120, k.a, 0, easeOutBounce);
  const Row on = turn(both, dir * 120, k.a, 0, easeOutBounce);
  // clang-format off
  head.routine("mainSpeedBoostRoutine").cycle(9, {
      {"C1 x2", {back}, k.b},
      {"C3 x2", {on}, k.b},
      {"C5",    {back}, k.b},
      {"C6 x3", {on}, k.b},
      {"C9",    {back}, k.b},
  });
  // clang-format on
}

// The opening turns a quarter to one side, and the half turns then swing between -90 and 90 around
// the starting angle, in units of dir. Without the opening the swing would lie wholly on one side
// of it. The opening divides both time and wait by 1.45, giving about 1.55 and 1.62 seconds, so a
// change to a or b carries over to it.
void quarter_then_halves(LevelDefinition& head) {
  const Seconds a = 2.25;  // the time of a half turn
  const Seconds b = 2.35;  // the wait of a half turn
  head.draw_dir(1, -1);
  const Names both = head.references();
  // clang-format off
  head.routine("rotateRutine")
      .opening(1, {
          {"O1", {turn(both, dir * -90, a / 1.45, 0, spring)}, b / 1.45},
      })
      .cycle(2, {
          {"C1", {turn(both, dir * 180, a, 0, spring)}, b},
          {"C2", {turn(both, dir * -180, a, 0, spring)}, b},
      });
  // clang-format on
}

}  // namespace rotors
