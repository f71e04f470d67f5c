#pragma once
// Small value types of the engine: 2D and 3D vectors in world units, colours.

#include <cassert>
#include <cmath>

namespace engine {

struct Vec2 {
  float x = 0, y = 0;
  friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
  friend constexpr bool operator==(Vec2, Vec2) = default;
  float length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  friend constexpr Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend constexpr Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend constexpr Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
  friend constexpr bool operator==(Vec3, Vec3) = default;
  float length() const { return std::sqrt(x * x + y * y + z * z); }
  Vec2 xy() const { return {x, y}; }
};

/// std::fmod(deg, 360.0), bit for bit (fmod is exact), without the library's bit-by-bit loop where
/// |deg| < 2^40. The rounded quotient never crosses a whole number (360 k / 360 is exact, and
/// below 360 (k + 1) the gap to k + 1 is over half its spacing), so its floor is the k of the k
/// whole turns in |deg|; |deg| then lies within a factor of two of 360 k, and the difference is
/// exact.
inline double fmod_360(double deg) {
  const double a = std::fabs(deg);
  if (!(a < 0x1p40)) return std::fmod(deg, 360.0);  // also infinities and NaN
  double r = a;  // within a turn or two, k is 0 or 1 and the division is spared
  if (a >= 720.0) {
    r = a - std::floor(a / 360.0) * 360.0;
  } else if (a >= 360.0) {
    r = a - 360.0;
  }
  assert(r >= 0.0 && r < 360.0);
  return std::copysign(r, deg);  // fmod has the sign of deg, a zero too
}

/// Folds an angle in degrees into [0, 360).
inline double wrap_degrees(double deg) {
  if (deg >= 0.0 && deg < 360.0) return deg;  // what fmod gives, without its cost
  double r = fmod_360(deg);
  if (r < 0) r += 360.0;
  if (r >= 360.0) r -= 360.0;  // fmod of a tiny negative can round up to 360
  return r;
}

/// An RGBA colour, each channel 0..1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  friend constexpr bool operator==(Color, Color) = default;
};

}  // namespace engine
