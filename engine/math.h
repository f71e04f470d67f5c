#pragma once
// Small value types of the engine: 2D and 3D vectors in world units, colours.

#include <cmath>
#include <numbers>

namespace engine {

/// Degrees to radians.
inline constexpr double deg_to_rad = std::numbers::pi / 180.0;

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

/// std::fmod(deg, 360.0), bit for bit, without the library's loop for the angles of a turn or two
/// (the subtraction is exact there, and keeps the sign of deg, a zero too).
inline double fmod_360(double deg) {
  const double a = std::fabs(deg);
  if (a < 360.0) return deg;
  if (a < 720.0) return std::copysign(a - 360.0, deg);
  return std::fmod(deg, 360.0);  // also infinities and NaN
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
