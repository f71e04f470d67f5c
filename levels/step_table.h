#pragma once
// The data a level script plays: step tables of tween requests and waits, written so that a level's
// source reads like the tables that describe its choreography.
//
//   Steps cycle = {
//       {"C1", {turn({"mover", "moverPl"}, dir * -450, 3, 0, easeInOutQuad)}, 3.75},
//       {"C2 x2", {turn({"mover", "moverPl"}, dir * 495, 3.3, 0, easeInOutQuad)}, 4.05},
//       {"C4", {move_to({"mover1", "mover2"}, {{1.4, 0}, {-1.4, 0}}, a, 0, easeInOutSine)}, b},
//       {"C5", {}, 0.125},                                      // a pause
//       {"C6", cycle_step_4},                                   // as step 4
//   };
//
// A step is a label ("O1", "C3", "C2 x3" for three equal steps in a row), its tween rows and its
// wait. Labels are checked when the table is built: they must count on without gaps. All numbers are
// 32-bit floats; an angle that depends on the start draw is an Angle expression evaluated when its
// step runs (see below).

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "core/TweenExtensions.h"

namespace steps {

// ---------------------------------------------------------------------------------------------
// Seconds: times, delays and waits.

/// A span of game time in seconds, stored as a 32-bit float. Timing fields have this type so that
/// `a / 1.45` divides in single precision (a double literal is rounded to float first).
struct Seconds {
  float value = 0;
  constexpr Seconds() = default;
  constexpr Seconds(float v) : value(v) {}  // NOLINT: literals and fields mix freely in a table
  friend constexpr Seconds operator/(Seconds s, float k) { return Seconds(s.value / k); }
  /// `4 * b`: a multiple of a field, also in single precision.
  friend constexpr Seconds operator*(float k, Seconds s) { return Seconds(k * s.value); }
  friend constexpr Seconds operator*(Seconds s, float k) { return Seconds(s.value * k); }
  friend constexpr bool operator==(Seconds, Seconds) = default;
};

// ---------------------------------------------------------------------------------------------
// Angles.

/// The drawn values an angle can depend on.
enum class Var : std::uint8_t { none, dir, dir1, dir2 };

/// The values of a running script's draw.
struct DrawnValues {
  float dir = 0;
  float dir1 = 0;
  float dir2 = 0;
};

/// A turn angle in degrees: a literal, or an expression of one drawn value, evaluated in 32-bit
/// floats in the order written: v, v * k, v / k, (v / k) * m, v + v; each optionally negated.
/// Negation is exact in floating point, so "-(dir * 3)" and "dir * -3" give the same value.
class Angle {
 public:
  enum class Form : std::uint8_t { literal, var, mul, div, div_mul, twice };

  constexpr Angle() = default;
  constexpr Angle(float degrees) : k_(degrees) {}        // NOLINT: a literal angle
  constexpr Angle(Var v) : form_(Form::var), var_(v) {}  // NOLINT: `dir` alone

  float eval(const DrawnValues& d) const {
    const float v = var_value(d);
    float r = 0;
    switch (form_) {
      case Form::literal: r = k_; break;
      case Form::var: r = v; break;
      case Form::mul: r = v * k_; break;
      case Form::div: r = v / k_; break;
      case Form::div_mul: r = (v / k_) * m_; break;
      case Form::twice: r = v + v; break;
    }
    return negated_ ? -r : r;
  }

  Form form() const { return form_; }
  Var var() const { return var_; }
  bool depends_on_draw() const { return form_ != Form::literal; }

  constexpr Angle operator-() const {
    Angle a = *this;
    if (a.form_ == Form::literal) {
      a.k_ = -a.k_;
    } else {
      a.negated_ = !a.negated_;
    }
    return a;
  }
  static constexpr Angle of(Form f, Var v, float k) { return Angle(f, v, k, 0); }
  /// (v / k) * m; only a quotient can be multiplied further.
  friend constexpr Angle operator*(Angle q, float m) {
    q.form_ = Form::div_mul;
    q.m_ = m;
    return q;
  }

 private:
  constexpr Angle(Form f, Var v, float k, float m) : form_(f), var_(v), k_(k), m_(m) {}
  float var_value(const DrawnValues& d) const {
    switch (var_) {
      case Var::dir: return d.dir;
      case Var::dir1: return d.dir1;
      case Var::dir2: return d.dir2;
      case Var::none: break;
    }
    return 0;
  }

  Form form_ = Form::literal;
  Var var_ = Var::none;
  bool negated_ = false;
  float k_ = 0;
  float m_ = 0;
};

constexpr Angle operator*(Var v, float k) { return Angle::of(Angle::Form::mul, v, k); }
constexpr Angle operator/(Var v, float k) { return Angle::of(Angle::Form::div, v, k); }
/// dir + dir.
constexpr Angle operator+(Var a, Var b) { return Angle::of(Angle::Form::twice, a == b ? a : Var::none, 0); }
constexpr Angle operator-(Var v) { return -Angle(v); }

/// The drawn values, as the tables write them.
inline constexpr Var dir = Var::dir;
inline constexpr Var dir1 = Var::dir1;
inline constexpr Var dir2 = Var::dir2;

// ---------------------------------------------------------------------------------------------
// Points.

/// A move target (x, y) with z 0: a literal, or the x and y of a recorded start position.
struct Point {
  float x = 0, y = 0;
  int start_of = 0;  // 1..8: the recorded start position of mover1..mover8; 0: literal
  constexpr Point() = default;
  constexpr Point(float px, float py) : x(px), y(py) {}
  static constexpr Point start_position(int mover) {
    Point p;
    p.start_of = mover;
    return p;
  }
  friend constexpr bool operator==(Point, Point) = default;
};

/// moverNStartPosition: the world position of moverN when the level started (x and y only).
inline constexpr Point mover1StartPosition = Point::start_position(1);
inline constexpr Point mover2StartPosition = Point::start_position(2);
inline constexpr Point mover3StartPosition = Point::start_position(3);
inline constexpr Point mover4StartPosition = Point::start_position(4);
inline constexpr Point mover5StartPosition = Point::start_position(5);
inline constexpr Point mover6StartPosition = Point::start_position(6);
inline constexpr Point mover7StartPosition = Point::start_position(7);
inline constexpr Point mover8StartPosition = Point::start_position(8);

/// A named set of positions, one per object, in the order of the objects of a move row.
using Layout = std::vector<Point>;

// ---------------------------------------------------------------------------------------------
// Tween requests, rows and steps.

enum class Call : std::uint8_t { RotateAdd, MoveTo, MoveFrom };
const char* call_name(Call c);
/// Turns and moves are different kinds: two of different kinds run side by side on one object.
inline bool same_kind(Call a, Call b) { return (a == Call::RotateAdd) == (b == Call::RotateAdd); }

/// One tween request of a step.
struct Tween {
  Call call = Call::RotateAdd;
  std::string object;  // the reference field's name
  Angle angle;         // RotateAdd
  Point point;         // MoveTo, MoveFrom
  Seconds time;
  Seconds delay;
  EaseType ease = EaseType::linear;
  int slot = -1;  // index of the reference among the script's references, set when the level is built
};

/// One row of a step table: one tween on each of its objects, all with the same time, delay and ease.
using Row = std::vector<Tween>;

/// The objects of a row: one reference name, or several in braces.
struct Names {
  std::vector<std::string> list;
  Names(const char* one) : list{one} {}                           // NOLINT
  Names(std::string one) : list{std::move(one)} {}                // NOLINT
  Names(std::initializer_list<std::string> many) : list(many) {}  // NOLINT
  /// `a`'s names followed by `b`'s: a reference list made of a family's groups.
  friend Names operator+(Names a, const Names& b) {
    a.list.insert(a.list.end(), b.list.begin(), b.list.end());
    return a;
  }
};

/// turn θ: RotateAdd (0, 0, θ) on every object of the row.
Row turn(const Names& objects, Angle angle, Seconds time, Seconds delay, EaseType ease);
/// move to (x, y): MoveTo (x, y, 0), one target per object, in the order of the objects.
Row move_to(const Names& objects, const Layout& targets, Seconds time, Seconds delay, EaseType ease);
Row move_to(const char* object, Point target, Seconds time, Seconds delay, EaseType ease);
/// fly in from (x, y): MoveFrom (x, y, 0) on every object of the row.
Row fly_in(const Names& objects, Point from, Seconds time, Seconds delay, EaseType ease);
/// Several rows with timings of their own as one row, in the order given: a named form (a step's
/// tweens that several steps share, "as step 1") is written once and used as one row.
Row form(std::initializer_list<Row> rows);

/// A step: its tweens in row order, then a wait; `repeat` equal steps in a row.
struct Step {
  std::string label;  // "C1", "O1", "C2 x3"
  std::vector<Tween> tweens;
  Seconds wait;
  int repeat = 1;

  Step() = default;
  /// A labelled step; an empty row list is a pause.
  Step(std::string_view label, std::initializer_list<Row> rows, Seconds wait);
  /// "C5: as step 1": the tweens and wait of `same` under another label (and repeat).
  Step(std::string_view label, const Step& same);

  bool opening() const { return !label.empty() && label[0] == 'O'; }
  /// The step number in its label (C7 -> 7).
  int number() const;

 private:
  void parse_label();
};

/// A run of steps. Built from a braced list, it checks that its labels count on without gaps
/// (C1, C2 x3, C5 ...), so a repeat count and the numbering cannot disagree.
class Steps {
 public:
  Steps() = default;
  Steps(std::initializer_list<Step> steps);  // NOLINT: a table is written as a braced list
  explicit Steps(std::vector<Step> steps) : steps_(std::move(steps)) {}

  /// This run followed by `more`.
  friend Steps operator+(Steps a, const Steps& b);
  /// `times` copies of `run` in a row: "(S-, H+) x2" is 2 * pair.
  friend Steps operator*(int times, const Steps& run);

  /// The number of steps counted with their repeats.
  int count() const;
  const std::vector<Step>& list() const { return steps_; }
  std::vector<Step>& list() { return steps_; }
  bool empty() const { return steps_.empty(); }

 private:
  std::vector<Step> steps_;
};

// --- derived runs: "C5-C8: C1-C4 with every angle negated" is negated(c1_c4) ---------------

/// Every angle negated.
Steps negated(Steps run);
/// Every x of a move target negated.
Steps x_negated(Steps run);
/// Both coordinates of every move target negated (a zero stays +0).
Steps points_negated(Steps run);
/// Each tween's delay replaced by f(delay).
Steps with_delays(Steps run, Seconds (*f)(Seconds));
/// Each object name replaced by its pair in `pairs` ({from, to}); other names stay.
Steps with_objects(Steps run, const std::vector<std::pair<std::string, std::string>>& pairs);
/// Each name of `from` replaced by the name in the same place of `to` (as many); other names stay.
Steps with_objects(Steps run, const Names& from, const Names& to);
/// Each move target equal to a point of `pairs` ({from, to}) replaced; other points stay.
Steps with_points(Steps run, const std::vector<std::pair<Point, Point>>& pairs);
/// The pairs for with_points that put every corner of `ring` `places` further on round it:
/// ring_shifted({NE, SE, SW, NW}, 1) sends NE to SE, ..., NW to NE.
std::vector<std::pair<Point, Point>> ring_shifted(const Layout& ring, int places);

// --- sign orders: "block C1-C2 in the sign order + x2, -, +" is in_sign_order(block, {plus * 2, minus, plus})

/// One run of a sign order: the block as written (+) or with every angle negated (-), `times` runs
/// in a row ("- x3" is minus * 3).
struct SignRun {
  bool negated = false;
  int times = 1;
  friend constexpr SignRun operator*(SignRun s, int n) {
    s.times = n;
    return s;
  }
};
inline constexpr SignRun plus{false, 1};
inline constexpr SignRun minus{true, 1};

/// The cycle that runs `block` in `order`. Its steps are numbered on from the block's first label;
/// a one-step block run n times in a row is one step repeated n times.
Steps in_sign_order(const Steps& block, std::initializer_list<SignRun> order);

}  // namespace steps
