/*
 * Checks the easing curves against outside reference values, at their end points, beyond them and
 * at the joins of the bounce. Curves are reached by number: a loop index is cast to Ease, so the
 * reference table and the enumeration must keep the same order. Interior values get a small
 * tolerance, while ends and bounce joins are mostly compared with exact equality. Punch is kept
 * out of the shared loops because it returns to 0 at progress 1, and is tested on its own.
 */
#include "engine/tween/ease.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <iterator>

namespace {

using engine::Ease;
using engine::ease_at;

// Values of the curves at p = 0.1, 0.3, 0.5, 0.7, 0.9 (the float nearest each), computed offline
// in 30-digit arithmetic from the curve definitions; single precision must stay within 3e-6.
struct Reference {
  const char* name;
  // One value per progress, in the order of ps in the test below. They include the rounding of the
  // float progress: 0.1f is slightly above 0.1, so easeInQuad holds 0.0100000003 and not 0.01.
  std::array<double, 5> f;
};
// A new curve needs a row at the position of its enumerator; a row out of place fails the name
// check before its numbers are compared.
const Reference references[] = {
    {"easeInQuad", {0.0100000003, 0.0900000072, 0.25, 0.489999983, 0.809999957}},
    {"easeOutQuad", {0.190000003, 0.510000017, 0.75, 0.909999993, 0.989999995}},
    {"easeInOutQuad", {0.0200000006, 0.180000014, 0.5, 0.819999986, 0.97999999}},
    {"easeInCubic", {0.00100000004, 0.0270000032, 0.125, 0.342999982, 0.728999942}},
    {"easeOutCubic", {0.271000004, 0.657000018, 0.875, 0.972999997, 0.998999999}},
    {"easeInOutCubic", {0.00400000018, 0.108000013, 0.5, 0.891999987, 0.995999997}},
    {"easeInQuart", {0.000100000006, 0.00810000129, 0.0625, 0.240099984, 0.65609993}},
    {"easeOutQuart", {0.343900004, 0.759900016, 0.9375, 0.991899999, 0.9999}},
    {"easeInOutQuart", {0.000800000048, 0.0648000103, 0.5, 0.93519999, 0.999199999}},
    {"easeInQuint", {1.00000007e-5, 0.00243000048, 0.03125, 0.168069986, 0.590489922}},
    {"easeOutQuint", {0.409510005, 0.831930014, 0.96875, 0.99757, 0.99999}},
    {"easeInOutQuint", {0.000160000012, 0.0388800077, 0.5, 0.961119992, 0.99984}},
    {"easeInSine", {0.0123116598, 0.108993484, 0.292893219, 0.546009484, 0.843565498}},
    {"easeOutSine", {0.156434467, 0.453990516, 0.707106781, 0.891006516, 0.987688335}},
    {"easeInOutSine", {0.0244717426, 0.206107389, 0.5, 0.793892611, 0.975528247}},
    {"easeInExpo", {0.00195312502, 0.00781250065, 0.03125, 0.12499999, 0.499999917}},
    {"easeOutExpo", {0.500000005, 0.87500001, 0.96875, 0.992187499, 0.998046875}},
    {"easeInOutExpo", {0.00195312504, 0.0312500052, 0.5, 0.968749995, 0.998046874}},
    {"easeInCirc", {0.00501256304, 0.0460608023, 0.133974596, 0.285857145, 0.564110056}},
    {"easeOutCirc", {0.435889897, 0.714142855, 0.866025404, 0.953939198, 0.994987435}},
    {"easeInOutCirc", {0.0101020517, 0.100000009, 0.5, 0.899999991, 0.989897944}},
    {"linear", {0.100000001, 0.300000012, 0.5, 0.699999988, 0.899999976}},
    {"spring", {0.312876646, 0.761419923, 1.0510158, 1.02207999, 1.00421814}},
    {"easeInBounce", {0.0118750018, 0.0693750279, 0.234375, 0.319374946, 0.924374964}},
    {"easeOutBounce", {0.0756250023, 0.680625054, 0.765625, 0.930624972, 0.98812497}},
    {"easeInOutBounce", {0.0299999996, 0.0449999738, 0.5, 0.955000026, 0.970000007}},
    {"easeInBack", {-0.0143142204, -0.0801995435, -0.0876975, 0.0928677211, 0.591171937}},
    {"easeOutBack", {0.408827985, 0.907132279, 1.0876975, 1.08019954, 1.01431423}},
    {"easeInOutBack", {-0.0375185513, -0.0788334676, 0.5, 1.07883347, 1.03751856}},
    {"easeInElastic", {0.00195312502, -0.00390624863, -0.015625, 0.12499999, -0.250000175}},
    {"easeOutElastic", {1.25000001, 0.87500001, 1.015625, 1.00390625, 0.998046875}},
    {"easeInOutElastic", {-0.000976562626, -0.0156249891, 0.5, 1.01562499, 1.00097656}},
};

// The rows are in the order of the enumeration, each under the name that traces print.
TEST(Ease, InteriorValuesMatchReference) {
  const float ps[] = {0.1f, 0.3f, 0.5f, 0.7f, 0.9f};
  // The loop is bounded by the table, so without this check a curve lacking a row at the end would
  // go untested in silence.
  ASSERT_EQ(std::size(references), static_cast<std::size_t>(engine::ease_count - 1))
      << "every curve but punch";
  for (std::size_t k = 0; k < std::size(references); ++k) {
    const Reference& r = references[k];
    const auto e = static_cast<Ease>(k);
    ASSERT_EQ(engine::ease_name(e), r.name);
    for (int i = 0; i < 5; ++i) {
      EXPECT_NEAR(ease_at(e, ps[i]), r.f[static_cast<std::size_t>(i)], 3e-6) << r.name << " at " << ps[i];
    }
  }
  EXPECT_EQ(engine::ease_name(Ease::punch), "punch");
}

// The end points are exact: content adds turns of amount * f(1) up cycle after cycle.
TEST(Ease, EndPointsAreExact) {
  for (int i = 0; i < engine::ease_count - 1; ++i) {
    const auto e = static_cast<Ease>(i);
    float f0 = 0.0f, f1 = 1.0f;
    // The exponential curves never reach their limits by formula: 2^(10(p - 1)) at p = 0 is 2^-10,
    // about 0.00098. The tests keep that gap, so rounding it away to 0 or 1 would fail here.
    if (e == Ease::in_expo) f0 = 0x1p-10f;
    if (e == Ease::out_expo) f1 = 1.0f - 0x1p-10f;
    // The comma makes both assignments depend on the one condition. Each half of this curve is
    // scaled by one half, which also halves the gap to 2^-11.
    if (e == Ease::in_out_expo) f0 = 0x1p-11f, f1 = 1.0f - 0x1p-11f;
    EXPECT_EQ(ease_at(e, 0.0f), f0) << engine::ease_name(e);
    EXPECT_EQ(ease_at(e, 1.0f), f1) << engine::ease_name(e);
  }
  // 1023/1024 and, below, 2047/2048: both fit a float exactly, so comparing with a double literal
  // loses nothing.
  EXPECT_EQ(ease_at(Ease::out_expo, 1.0f), 0.9990234375f);
  EXPECT_EQ(ease_at(Ease::in_out_expo, 1.0f), 0.99951171875f);
  EXPECT_EQ(ease_at(Ease::punch, 0.0f), 0.0f);
  EXPECT_EQ(ease_at(Ease::punch, 1.0f), 0.0f);
  // 10 to 20 on easeOutExpo stops short of 20 (a to-tween still ends on its target).
  EXPECT_EQ(engine::ease_between(engine::ease_curve(Ease::out_expo), 10.0f, 20.0f, 1.0f), 19.990234375f);
}

TEST(Ease, LinearAndSpringClampTheOthersDoNot) {
  EXPECT_EQ(ease_at(Ease::linear, 1.2f), 1.0f);
  EXPECT_EQ(ease_at(Ease::linear, -0.2f), 0.0f);
  // Spring clamps its progress, not its result: -0.1 counts as 0 and 1.5 as 1, yet values above 1
  // in between are let through.
  EXPECT_EQ(ease_at(Ease::spring, -0.1f), 0.0f);
  EXPECT_EQ(ease_at(Ease::spring, 1.5f), 1.0f);
  // Progress beyond 1 extrapolates: 1.2 * 1.2 = 1.44. The tolerance is needed because 1.2f is not
  // exactly 1.2.
  EXPECT_NEAR(ease_at(Ease::in_quad, 1.2f), 1.44, 1e-6);
  // spring overshoots on the way.
  EXPECT_GT(ease_at(Ease::spring, 0.5f), 1.05f);
}

// The bounce breakpoints compare strictly: a progress equal to one takes the later branch. At
// 2/2.75 the two branches differ by one float step (1 against 0.99999994, computed offline).
TEST(Ease, BounceBreakpointsTakeTheLaterBranch) {
  const float b1 = 0.36363637f, b2 = 0.72727275f, b3 = 0.90909094f;
  // Ties the literals to the quotients in single precision, since one float step to either side
  // would test the wrong branch.
  EXPECT_EQ(b1, 1.0f / 2.75f);
  EXPECT_EQ(b2, 2.0f / 2.75f);
  // A comparison with <= would take the earlier branch here and give 1.
  EXPECT_EQ(ease_at(Ease::out_bounce, b2), 0.99999994f);
  EXPECT_EQ(ease_at(Ease::out_bounce, std::nextafter(b2, 0.0f)), 0.99999988f);
  EXPECT_EQ(ease_at(Ease::out_bounce, b1), 1.0f);
  EXPECT_EQ(ease_at(Ease::out_bounce, b3), 1.0f);
  EXPECT_EQ(ease_at(Ease::out_bounce, std::nextafter(b3, 0.0f)), 0.99999994f);
  // the dips between the bounces
  EXPECT_NEAR(ease_at(Ease::out_bounce, 0.5454545f), 0.75, 1e-6);
  // Each dip lies midway between two breakpoints, here (2 + 2.5) / 2 / 2.75 = 0.8181818, and is a
  // quarter as deep as the one before: 0.25, 0.0625, 0.015625 below 1.
  EXPECT_NEAR(ease_at(Ease::out_bounce, 0.8181818f), 0.9375, 1e-6);
  EXPECT_NEAR(ease_at(Ease::out_bounce, 0.9545454f), 0.984375, 1e-6);
  EXPECT_EQ(ease_at(Ease::in_out_bounce, 0.5f), 0.5f);
}

TEST(Ease, PunchOffset) {
  EXPECT_EQ(engine::punch_offset(2.0f, 0.0f), 0.0f);
  // The decaying sine alone would leave 2 * 2^-10 * sin(20 pi / 3), about 0.0017, at the end, so
  // an exact 0 needs the end to be handled apart.
  EXPECT_EQ(engine::punch_offset(2.0f, 1.0f), 0.0f);
  EXPECT_EQ(engine::punch_offset(0.0f, 0.4f), 0.0f);
  // 2 * 2^-1 * sin(2 pi / 3)
  EXPECT_NEAR(engine::punch_offset(2.0f, 0.1f), 0.866025404, 2e-6);
  // 2^-2.5 * sin(5 pi / 3)
  EXPECT_NEAR(engine::punch_offset(1.0f, 0.25f), -0.153093109, 2e-6);
}

}  // namespace
