#pragma once
// The runtime of every level script. A `Level_N` derives from LevelScript, declares its timing
// fields, and in its constructor names its reference fields and writes its head and step tables
// into its definition; LevelScript does the rest: at start it makes the start draw (one random number, or
// none), records start positions, and starts the routines in order, each running its first step at
// once; each routine then plays its opening steps once and its cycle without end.
//
//   class Level_4 : public LevelScript {
//    public:
//     Level_4() {
//       LevelDefinition& head = define(4, {"mover", "moverPl"});
//       head.draw_dir(-1, 1);
//       head.routine("SpeedBoostRoutine").cycle(6, {...});
//     }
//   };
//   LEVEL_SCRIPT(Level_4)
//
// See levels/README.md for the whole notation.

#include <array>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/behaviour.h"
#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"
#include "levels/step_table.h"

class LevelScript;

/// One routine of a level: its name, opening steps and cycle. A routine of a flag-draw level has a
/// second cycle, run instead when the drawn flag is false; a routine of a mirror-pair level starts
/// only on one side of the draw.
struct RoutineTable {
  enum class Side : std::uint8_t { always, if_true, if_false };

  std::string name;
  steps::Steps opening;
  steps::Steps cycle;
  steps::Steps cycle_if_false;  // flag-draw routines only
  bool by_flag = false;
  Side side = Side::always;

  /// The cycle this routine runs for a drawn flag.
  const steps::Steps& cycle_for(bool flag) const { return by_flag && !flag ? cycle_if_false : cycle; }
  /// Sum of the cycle's waits (with repeats), in 32-bit floats.
  float cycle_seconds(bool flag = true) const;
};

/// Fills in one routine's table; every count is checked against the table as written.
class RoutineBuilder {
 public:
  RoutineBuilder(RoutineTable& t, LevelScript& script) : t_(&t), script_(&script) {}
  /// `count` opening steps, run once before the cycle.
  RoutineBuilder& opening(int count, steps::Steps run);
  /// The cycle of `count` steps (repeats counted), repeated without end.
  RoutineBuilder& cycle(int count, steps::Steps run);
  /// Two cycles of `count` steps: the first when the drawn flag is true, the other when false.
  RoutineBuilder& cycles_by_flag(int count, steps::Steps if_true, steps::Steps if_false);

 private:
  steps::Steps resolved(int count, steps::Steps run, const char* what);
  RoutineTable* t_;
  LevelScript* script_;
};

/// A level's head: its start draw, recorded start positions and routines in start order.
class LevelDefinition {
 public:
  enum class Draw : std::uint8_t { none, dir, dir1_dir2, flag, pair };

  /// dir = low when v < 0.5, else high.
  void draw_dir(float low, float high);
  /// dir1 = low when v < 0.5, else high; then dir2 = dir1 * factor.
  void draw_dir1_dir2(float low, float high, float factor);
  /// The flag dir = (v < 0.5); routines given by cycles_by_flag pick their cycle with it.
  void draw_flag();
  /// The flag dir = (v < 0.5), read by nothing; it decides which pair of routines starts.
  void draw_pair();
  /// At start, store the world positions of mover1..mover`count` (count <= 8), in this order.
  void record_start_positions(int count = 8);

  /// Declares the next routine (routines start in declaration order unless start_order says
  /// otherwise). `side` marks a routine of a mirror pair.
  RoutineBuilder routine(std::string name, RoutineTable::Side side = RoutineTable::Side::always);
  /// Starts the routines in this order instead of their declaration order.
  void start_order(std::vector<std::string> names);
  /// The reference fields that define named, in declaration order: the objects of a shape whose
  /// members turn all their references together.
  steps::Names references() const;

  int number = 0;
  Draw draw = Draw::none;
  float low = 0, high = 0, factor = 0;
  int recorded = 0;
  std::vector<RoutineTable> routines;  // in declaration order
  std::vector<std::string> order;      // empty: declaration order

 private:
  friend class LevelScript;
  LevelScript* script_ = nullptr;
};

/// What a trace of a level gets told, from the runtime's own knowledge. Set one with
/// LevelScript::set_trace before the level's first frame; without one the runtime pays one test
/// of a null pointer per request.
class LevelTrace {
 public:
  virtual ~LevelTrace() = default;
  /// The draw is made and the start positions recorded; the routines are about to start.
  virtual void started(const LevelScript& level) = 0;
  /// A routine asks for a tween; `vector` is the evaluated angle vector or target.
  virtual void requested(const LevelScript& level, const RoutineTable& routine, const steps::Tween& tween,
                         engine::Vec3 vector) = 0;
  /// A routine yields a wait.
  virtual void waits(const LevelScript& level, const RoutineTable& routine, float seconds) = 0;
};

class LevelScript : public engine::Behaviour {
 public:
  /// A public reference field of a level script, set by the level template.
  struct NamedRef {
    std::string name;
    engine::ObjectRef* ref;
  };

  /// The reference field `name`, for the level template to set. An unknown name is a bug.
  engine::ObjectRef& reference(std::string_view name);
  /// The reference field `name`, or null.
  const engine::ObjectRef* find_reference(std::string_view name) const;
  /// Reference fields in declaration order.
  const std::vector<NamedRef>& references() const { return refs_; }

  /// The level's head and tables.
  const LevelDefinition& definition() const { return def_; }
  int number() const { return def_.number; }
  /// "Level_N".
  std::string class_name() const { return "Level_" + std::to_string(def_.number); }

  // What the start drew and recorded (valid once started).
  bool started() const { return started_; }
  const steps::DrawnValues& drawn() const { return drawn_; }
  bool flag() const { return flag_; }
  /// moverNStartPosition for N = 1..recorded.
  engine::Vec3 start_position(int mover) const {
    return start_positions_[static_cast<std::size_t>(mover - 1)];
  }
  /// The routines in the order the start starts them (for the draw made, once started; before
  /// the start, for the flag `if_true`).
  std::vector<const RoutineTable*> routines_in_start_order(bool if_true) const;
  std::vector<const RoutineTable*> running_routines() const { return routines_in_start_order(flag_); }

  void set_trace(LevelTrace* trace) { trace_ = trace; }
  /// Makes the start draw take `v` (in [0, 1)) instead of a number from the world's generator, which
  /// is then not asked: tools replay a level for a chosen draw this way. Call before the start.
  void force_draw(float v) { forced_draw_ = v; }

 protected:
  LevelScript() = default;
  /// The head and tables of level `number`, filled in by the constructor of Level_N, whose
  /// reference fields are `references` in declaration order (usually its family's list). Call once,
  /// before any routine is declared: rows name their objects by these names.
  LevelDefinition& define(int number, const steps::Names& references);

 private:
  friend class LevelDefinition;
  friend class RoutineBuilder;
  void start() final;
  void run_step(const RoutineTable& routine, const steps::Step& step);
  static engine::Routine play(LevelScript* self, const RoutineTable* routine);

  LevelDefinition def_;
  std::deque<engine::ObjectRef> fields_;  // the reference fields; a deque keeps their addresses
  std::vector<NamedRef> refs_;
  steps::DrawnValues drawn_;
  bool flag_ = true;
  bool started_ = false;
  std::array<engine::Vec3, 8> start_positions_{};
  LevelTrace* trace_ = nullptr;
  std::optional<float> forced_draw_;
};

/// A fault in a level's tables, found when the level is built: says what and aborts. Level tables
/// are code, so this is a bug, and the all-levels test builds every level.
[[noreturn]] void level_table_fault(int level, const std::string& what);

/// Defines the factory `add_Level_N` through which the registry attaches the script to an object.
#define LEVEL_SCRIPT(ClassName) \
  LevelScript& add_##ClassName(engine::GameObject& object) { return object.add_component<ClassName>(); }
