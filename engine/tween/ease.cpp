/*
 * Computes the ease curves as plain functions of progress and finds them by enumeration value.
 * ease_curve hands out a function pointer from the curves table, and the caller applies it to its
 * own start and end values. Most in-out forms double p into v and join two half-size curves at v =
 * 1, where both sides give 0.5. The punch curve goes through punch_factors, so its formula exists
 * only once.
 */
#include "engine/tween/ease.h"

#include <array>
#include <cassert>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

// Every literal below is a float and every call the float overload: the results must be the
// single-precision ones.
constexpr float pi = std::numbers::pi_v<float>;
constexpr float half_pi = pi / 2.0f;
constexpr float two_pi = 2.0f * pi;
constexpr float back_s = 1.70158f;
constexpr float back_s1 = 2.70158f;   // back_s + 1, which is exactly this float
constexpr float back_k = 2.5949094f;  // 1.70158 * 1.525, as stored
constexpr float elastic_period = 0.3f;
// A quarter of the period, which puts elastic_wave at -1 for w = 0.
constexpr float elastic_phase = 0.075f;
constexpr float punch_period = 0.3f;

float clamp01(float p) { return p < 0.0f ? 0.0f : (p > 1.0f ? 1.0f : p); }

// Four parabolas with the same steepness, since 7.5625 is 2.75 squared. Each is shifted so that
// neighbours meet at height 1: at x = 1/2.75 the second gives 0.25 + 0.75. The last one returns to
// 1 at x = 1, as 0.015625 + 0.984375.
float bounce(float x) {
  if (x < 1.0f / 2.75f) return 7.5625f * x * x;
  if (x < 2.0f / 2.75f) {
    x -= 1.5f / 2.75f;
    return 7.5625f * x * x + 0.75f;
  }
  if (static_cast<double>(x) < 2.5 / 2.75) {  // this breakpoint is compared in double
    x -= 2.25f / 2.75f;
    return 7.5625f * x * x + 0.9375f;
  }
  x -= 2.625f / 2.75f;
  return 7.5625f * x * x + 0.984375f;
}

float elastic_wave(float w) { return std::sin((w - elastic_phase) * two_pi / elastic_period); }

float in_quad(float p) { return p * p; }
// The out forms mirror the in forms, as 1 - in(1 - p): at p = 0.5 this gives 0.75 where in_quad
// gives 0.25.
float out_quad(float p) { return -p * (p - 2.0f); }
float in_out_quad(float p) {
  float v = p * 2.0f;
  if (v < 1.0f) return v * v / 2.0f;
  float w = v - 1.0f;
  // For p = 0.75, w is 0.5 and the result is -(0.5 * -1.5 - 1) / 2 = 0.875.
  return -(w * (w - 2.0f) - 1.0f) / 2.0f;
}
float in_cubic(float p) { return p * p * p; }
float out_cubic(float p) {
  float w = p - 1.0f;
  return w * w * w + 1.0f;
}
float in_out_cubic(float p) {
  float v = p * 2.0f;
  if (v < 1.0f) return v * v * v / 2.0f;
  float u = v - 2.0f;
  return (u * u * u + 2.0f) / 2.0f;
}
float in_quart(float p) { return p * p * p * p; }
float out_quart(float p) {
  float w = p - 1.0f;
  // An even power loses the sign of w, so the sum is negated here, unlike in the cubic and quintic
  // forms.
  return -(w * w * w * w - 1.0f);
}
float in_out_quart(float p) {
  float v = p * 2.0f;
  if (v < 1.0f) return v * v * v * v / 2.0f;
  float u = v - 2.0f;
  return -(u * u * u * u - 2.0f) / 2.0f;
}
float in_quint(float p) { return p * p * p * p * p; }
float out_quint(float p) {
  float w = p - 1.0f;
  return w * w * w * w * w + 1.0f;
}
float in_out_quint(float p) {
  float v = p * 2.0f;
  if (v < 1.0f) return v * v * v * v * v / 2.0f;
  float u = v - 2.0f;
  return (u * u * u * u * u + 2.0f) / 2.0f;
}
float in_sine(float p) { return 1.0f - std::cos(p * half_pi); }
float out_sine(float p) { return std::sin(p * half_pi); }
float in_out_sine(float p) { return -(std::cos(pi * p) - 1.0f) / 2.0f; }
float in_expo(float p) { return std::exp2(10.0f * (p - 1.0f)); }
float out_expo(float p) { return 1.0f - std::exp2(-10.0f * p); }
float in_out_expo(float p) {
  float v = p * 2.0f;
  if (v < 1.0f) return std::exp2(10.0f * (v - 1.0f)) / 2.0f;
  float w = v - 1.0f;
  return (2.0f - std::exp2(-10.0f * w)) / 2.0f;
}
// Needs p within 0 to 1: beyond 1 the root would be taken of a negative number and give NaN. The
// other circular forms have the same kind of limit.
float in_circ(float p) { return -(std::sqrt(1.0f - p * p) - 1.0f); }
float out_circ(float p) {
  float w = p - 1.0f;
  return std::sqrt(1.0f - w * w);
}
float in_out_circ(float p) {
  float v = p * 2.0f;
  if (v < 1.0f) return -(std::sqrt(1.0f - v * v) - 1.0f) / 2.0f;
  float u = v - 2.0f;
  return (std::sqrt(1.0f - u * u) + 1.0f) / 2.0f;
}
float linear(float p) { return clamp01(p); }
float spring(float p) {
  // The clamp also keeps q from going negative, for which pow with exponent 2.2 returns NaN. At c
  // = 1, q is 0, which removes the oscillation and leaves exactly 1.
  float c = clamp01(p);
  float q = 1.0f - c;
  return (std::sin(c * pi * (0.2f + 2.5f * c * c * c)) * std::pow(q, 2.2f) + c) * (1.0f + 1.2f * q);
}
float in_bounce(float p) { return 1.0f - bounce(1.0f - p); }
float out_bounce(float p) { return bounce(p); }
float in_out_bounce(float p) {
  // Each half runs a full bounce at double speed and half height. For p = 0.25, bounce(0.5) is
  // 0.765625, so the result is about 0.117.
  if (p < 0.5f) return (1.0f - bounce(1.0f - p * 2.0f)) / 2.0f;
  return bounce(p * 2.0f - 1.0f) / 2.0f + 0.5f;
}
// Dips below 0 before rising: at p = 0.5 it is 0.25 * (1.35079 - 1.70158), about -0.088. The two
// factors differ by 1, which brings the curve to 1 at the end.
float in_back(float p) { return p * p * (back_s1 * p - back_s); }
float out_back(float p) {
  float w = p - 1.0f;
  return w * w * (back_s1 * w + back_s) + 1.0f;
}
float in_out_back(float p) {
  float v = p * 2.0f;
  if (v < 1.0f) return v * v * ((back_k + 1.0f) * v - back_k) / 2.0f;
  float u = v - 2.0f;
  return (u * u * ((back_k + 1.0f) * u + back_k) + 2.0f) / 2.0f;
}
float in_elastic(float p) {
  if (p == 0.0f) return 0.0f;
  // The end points are returned directly because the formula only comes near them: in out_elastic,
  // p = 1 would give about 1.0005.
  if (p == 1.0f) return 1.0f;
  float w = p - 1.0f;
  return -std::exp2(10.0f * w) * elastic_wave(w);
}
float out_elastic(float p) {
  if (p == 0.0f) return 0.0f;
  if (p == 1.0f) return 1.0f;
  return std::exp2(-10.0f * p) * elastic_wave(p) + 1.0f;
}
float in_out_elastic(float p) {
  if (p == 0.0f) return 0.0f;
  float v = p * 2.0f;
  if (v == 2.0f) return 1.0f;
  float w = v - 1.0f;
  if (v < 1.0f) return -std::exp2(10.0f * w) * elastic_wave(w) / 2.0f;
  return std::exp2(-10.0f * w) * elastic_wave(w) / 2.0f + 1.0f;
}
float punch(float p) { return punch_offset(1.0f, p); }

// One row of the table, which is indexed by the enumeration value without comparing names. A new
// curve needs its row at the same position as its enumerator, and ease_count raised to match; a
// missing row would leave a null curve at the end.
struct Entry {
  std::string_view name;
  EaseCurve curve;
};

// In the order of the enumeration.
// clang-format off
constexpr std::array<Entry, ease_count> curves{{
    {"easeInQuad", in_quad},         {"easeOutQuad", out_quad},         {"easeInOutQuad", in_out_quad},
    {"easeInCubic", in_cubic},       {"easeOutCubic", out_cubic},       {"easeInOutCubic", in_out_cubic},
    {"easeInQuart", in_quart},       {"easeOutQuart", out_quart},       {"easeInOutQuart", in_out_quart},
    {"easeInQuint", in_quint},       {"easeOutQuint", out_quint},       {"easeInOutQuint", in_out_quint},
    {"easeInSine", in_sine},         {"easeOutSine", out_sine},         {"easeInOutSine", in_out_sine},
    {"easeInExpo", in_expo},         {"easeOutExpo", out_expo},         {"easeInOutExpo", in_out_expo},
    {"easeInCirc", in_circ},         {"easeOutCirc", out_circ},         {"easeInOutCirc", in_out_circ},
    {"linear", linear},              {"spring", spring},                {"easeInBounce", in_bounce},
    {"easeOutBounce", out_bounce},   {"easeInOutBounce", in_out_bounce}, {"easeInBack", in_back},
    {"easeOutBack", out_back},       {"easeInOutBack", in_out_back},    {"easeInElastic", in_elastic},
    {"easeOutElastic", out_elastic}, {"easeInOutElastic", in_out_elastic}, {"punch", punch},
}};
// clang-format on

}  // namespace

EaseCurve ease_curve(Ease ease) {
  assert(static_cast<int>(ease) < ease_count && "not an ease curve");
  return curves[static_cast<std::size_t>(ease)].curve;
}

std::string_view ease_name(Ease ease) {
  assert(static_cast<int>(ease) < ease_count && "not an ease curve");
  return curves[static_cast<std::size_t>(ease)].name;
}

PunchFactors punch_factors(float p) {
  // Outside the open range the factors stay at their defaults and the offset is 0. Without this, p
  // = 1 would leave a small remainder of about -0.0009 times the amplitude.
  if (p <= 0.0f || p >= 1.0f) return {};
  // At p = 0.075 the decay is 2^-0.75, about 0.595, and the wave is at its peak of 1, so an
  // amplitude of 2 gives an offset of about 1.19.
  return {true, std::exp2(-10.0f * p), std::sin(two_pi * p / punch_period)};
}

float punch_offset(float amplitude, float p) { return punch_offset(amplitude, punch_factors(p)); }

}  // namespace engine
