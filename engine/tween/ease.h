#pragma once
// Ease curves: the shape of a tween's course. A curve is a function f of the progress p (0 at the
// start of running, 1 at the end); a tween from s to e takes s + (e - s) * f(p) per component.
//
// All arithmetic is single precision, with single-precision sin, cos, sqrt, pow and exp2, because
// content that adds turns up cycle after cycle depends on the exact values, end points included:
//   - in_expo starts at 2^-10, out_expo ends at 1 - 2^-10, in_out_expo runs from 2^-11 to 1 - 2^-11;
//     every other curve but punch starts at 0 (except in_expo, in_out_expo) and ends at exactly 1.
//   - linear and spring clamp p to [0, 1]; the other curves do not (tweens never pass p outside).
//   - spring overshoots above 1 around p = 0.5 and settles to exactly 1.
//   - the back curves use 1.70158 (2.5949094 in the in-out form), the elastic curves the period 0.3
//     and the phase 0.075 in all three forms.
//   - the bounce shape switches branches at 1/2.75, 2/2.75 (compared in single precision) and
//     2.5/2.75 (compared in double); a progress equal to a breakpoint takes the later branch.
//   - punch is not a path from s to e: punch_offset() below is its formula with amplitude 1.
//
// Each curve has a name ("easeInOutExpo"), for messages and traces.

#include <cstdint>
#include <string_view>

namespace engine {

enum class Ease : std::uint8_t {
  in_quad,
  out_quad,
  in_out_quad,
  in_cubic,
  out_cubic,
  in_out_cubic,
  in_quart,
  out_quart,
  in_out_quart,
  in_quint,
  out_quint,
  in_out_quint,
  in_sine,
  out_sine,
  in_out_sine,
  in_expo,
  out_expo,
  in_out_expo,
  in_circ,
  out_circ,
  in_out_circ,
  linear,
  spring,
  in_bounce,
  out_bounce,
  in_out_bounce,
  in_back,
  out_back,
  in_out_back,
  in_elastic,
  out_elastic,
  in_out_elastic,
  punch,
};

inline constexpr int ease_count = 33;

using EaseCurve = float (*)(float p);

/// The curve f of `ease`.
EaseCurve ease_curve(Ease ease);
/// f(p) of `ease`.
inline float ease_at(Ease ease, float p) { return ease_curve(ease)(p); }
/// s + (e - s) * k: the value of a component going from s to e where the curve stands at k.
inline float ease_by(float s, float e, float k) { return s + (e - s) * k; }
/// s + (e - s) * f(p): the value of a component going from s to e at progress p.
inline float ease_between(EaseCurve f, float s, float e, float p) { return ease_by(s, e, f(p)); }

/// The curve's name: "easeInQuad" ... "easeInOutElastic", "linear", "spring", "punch".
std::string_view ease_name(Ease ease);

/// The punch oscillation: a * 2^(-10p) * sin(2 pi p / 0.3) for 0 < p < 1, and 0 at p <= 0 and p >= 1.
float punch_offset(float amplitude, float p);

/// The factors of punch_offset that depend on p alone, for several amplitudes at one progress:
/// punch_offset(a, f) == punch_offset(a, p) for f = punch_factors(p), bit for bit.
struct PunchFactors {
  bool inside = false;  // 0 < p < 1
  float decay = 0;      // 2^(-10p)
  float wave = 0;       // sin(2 pi p / 0.3)
};
PunchFactors punch_factors(float p);
inline float punch_offset(float amplitude, PunchFactors f) {
  return f.inside ? amplitude * f.decay * f.wave : 0.0f;
}

}  // namespace engine
