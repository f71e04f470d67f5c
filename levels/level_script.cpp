/*
 * Checks a level's step tables while the level is built, then plays them as coroutines. Building
 * has an order: define names the references, the draw and the recorded positions are set next, and
 * routines come after, because their tables are checked against what those calls stored. A failed
 * check aborts, so the running half can use slots and start positions without testing them again.
 * At start the draw and the positions are fixed before a routine begins, and the routines then
 * share them and only read them.
 */
#include "levels/level_script.h"

#include <algorithm>

#include "core/TweenExtensions.h"
#include "engine/scene/world.h"

using steps::Call;
using steps::Step;
using steps::Steps;
using steps::Tween;

// Aborts in release builds too, unlike an assert, so the code after a failed check can rely on the
// check having held.
void level_table_fault(int level, const std::string& what) {
  std::fprintf(stderr, "Level_%d: %s\n", level, what.c_str());
  std::abort();
}

float RoutineTable::cycle_seconds(bool flag) const {
  float sum = 0;
  // Adds each repeat separately instead of multiplying, so the sum rounds the way successive waits
  // add up in single precision.
  for (const Step& s : cycle_for(flag).list())
    for (int k = 0; k < s.repeat; ++k) sum += s.wait.value;
  return sum;
}

// --- building -----------------------------------------------------------------------------------

Steps RoutineBuilder::resolved(int count, Steps run, const char* what) {
  const int level = script_->number();
  // The count includes repeats: a table of C1 and C2 x3 must be declared with 4.
  if (run.count() != count) {
    level_table_fault(level, t_->name + ": the " + what + " has " + std::to_string(run.count()) +
                                 " steps, not " + std::to_string(count));
  }
  for (Step& s : run.list()) {
    for (Tween& t : s.tweens) {
      auto& refs = script_->refs_;
      // The name is looked up once here and kept as an index, so run_step needs no string search.
      // The index stays right because define fills refs_ once and nothing reorders it.
      auto it = std::find_if(
          refs.begin(), refs.end(), [&t](const LevelScript::NamedRef& r) { return r.name == t.object; });
      if (it == refs.end())
        level_table_fault(level, t_->name + " " + s.label + ": no reference field \"" + t.object + "\"");
      t.slot = static_cast<int>(it - refs.begin());
      // A turn never reads its point, so only moves are tested. A literal point has start_of 0 and
      // passes; with 4 positions recorded, mover5StartPosition is refused. For this to work,
      // record_start_positions must be called before the routine's steps are given.
      if (t.call != Call::RotateAdd && t.point.start_of > script_->def_.recorded) {
        level_table_fault(
            level, t_->name + " " + s.label + ": moves to a start position the level does not record");
      }
    }
  }
  return run;
}

RoutineBuilder& RoutineBuilder::opening(int count, Steps run) {
  t_->opening = resolved(count, std::move(run), "opening");
  return *this;
}

RoutineBuilder& RoutineBuilder::cycle(int count, Steps run) {
  t_->cycle = resolved(count, std::move(run), "cycle");
  return *this;
}

RoutineBuilder& RoutineBuilder::cycles_by_flag(int count, Steps if_true, Steps if_false) {
  // The draw must already be declared as a flag, since start sets flag_ from the random number
  // only for flag and pair draws.
  if (script_->def_.draw != LevelDefinition::Draw::flag) {
    level_table_fault(script_->number(), t_->name + ": cycles chosen by a flag need draw_flag()");
  }
  t_->cycle = resolved(count, std::move(if_true), "cycle (flag true)");
  t_->cycle_if_false = resolved(count, std::move(if_false), "cycle (flag false)");
  t_->by_flag = true;
  return *this;
}

LevelDefinition& LevelScript::define(int number, const steps::Names& references) {
  // script_ is null until the first call, so it also serves as the mark that define has run.
  if (def_.script_) level_table_fault(number, "define is called twice");
  def_.number = number;
  def_.script_ = this;
  for (const std::string& name : references.list) {
    // A duplicate would leave the second field out of reach, because the lookups by name stop at
    // the first match.
    if (find_reference(name))
      level_table_fault(number, "the reference field \"" + name + "\" is named twice");
    refs_.push_back({name, &fields_.emplace_back()});
  }
  return def_;
}

void LevelDefinition::draw_dir(float lo, float hi) {
  draw = Draw::dir;
  low = lo;
  high = hi;
}

void LevelDefinition::draw_dir1_dir2(float lo, float hi, float f) {
  draw = Draw::dir1_dir2;
  low = lo;
  high = hi;
  factor = f;
}

steps::Names LevelDefinition::references() const {
  steps::Names names = {};
  for (const LevelScript::NamedRef& r : script_->references()) names.list.push_back(r.name);
  return names;
}

void LevelDefinition::draw_flag() { draw = Draw::flag; }
void LevelDefinition::draw_pair() { draw = Draw::pair; }

void LevelDefinition::record_start_positions(int count) {
  // The upper limit is the size of start_positions_, which start and run_step index with the mover
  // number minus one.
  if (count < 1 || count > 8)
    level_table_fault(number, "start positions are recorded for mover1 to mover8 at most");
  for (int k = 1; k <= count; ++k) {
    if (!script_->find_reference("mover" + std::to_string(k))) {
      level_table_fault(
          number, "records the start position of mover" + std::to_string(k) + ", which it does not declare");
    }
  }
  // Set only once every mover has been found, so the lookups by name in start cannot fail.
  recorded = count;
}

RoutineBuilder LevelDefinition::routine(std::string name, RoutineTable::Side side) {
  if (side != RoutineTable::Side::always && draw != Draw::pair) {
    level_table_fault(number, name + ": a routine of a mirror pair needs draw_pair()");
  }
  // The builder returned below points into this vector. Declaring another routine can move the
  // elements, so finish one routine's chain of calls before starting the next.
  routines.push_back({});
  routines.back().name = std::move(name);
  routines.back().side = side;
  return RoutineBuilder(routines.back(), *script_);
}

void LevelDefinition::start_order(std::vector<std::string> names) {
  for (const std::string& n : names) {
    // Only routines declared so far are known, so this call belongs after them. A declared routine
    // that a non-empty order leaves out is not started.
    if (std::none_of(routines.begin(), routines.end(), [&n](const RoutineTable& r) { return r.name == n; })) {
      level_table_fault(number, "start order names the unknown routine " + n);
    }
  }
  order = std::move(names);
}

// --- references -----------------------------------------------------------------------------------

engine::ObjectRef& LevelScript::reference(std::string_view name) {
  for (NamedRef& r : refs_) {
    if (r.name == name) return *r.ref;
  }
  level_table_fault(
      def_.number, "the template sets \"" + std::string(name) + "\", which is no reference field");
}

const engine::ObjectRef* LevelScript::find_reference(std::string_view name) const {
  for (const NamedRef& r : refs_) {
    if (r.name == name) return r.ref;
  }
  return nullptr;
}

std::vector<const RoutineTable*> LevelScript::routines_in_start_order(bool if_true) const {
  std::vector<const RoutineTable*> out;
  auto wanted = [&](const RoutineTable& r) {
    // A routine of a pair is wanted when its side equals the flag: with the flag false, if_false
    // gives false == false and starts, while if_true gives true == false and does not.
    return r.side == RoutineTable::Side::always || (r.side == RoutineTable::Side::if_true) == if_true;
  };
  if (def_.order.empty()) {
    for (const RoutineTable& r : def_.routines)
      if (wanted(r)) out.push_back(&r);
  } else {
    for (const std::string& n : def_.order)
      for (const RoutineTable& r : def_.routines)
        if (r.name == n && wanted(r)) out.push_back(&r);
  }
  return out;
}

// --- running --------------------------------------------------------------------------------------

void LevelScript::start() {
  using Draw = LevelDefinition::Draw;
  if (def_.draw != Draw::none) {
    const float v = forced_draw_ ? *forced_draw_ : world().random().value();  // the one draw of the level
    // Exactly 0.5 counts as high. With low -1 and high 1, a draw of 0.3 gives dir -1 and a draw of
    // 0.5 gives dir 1.
    const bool low = v < 0.5f;
    switch (def_.draw) {
      case Draw::dir: drawn_.dir = low ? def_.low : def_.high; break;
      case Draw::dir1_dir2:
        drawn_.dir1 = low ? def_.low : def_.high;
        // Derived from dir1, not drawn again, so the two values keep a fixed ratio: dir1 = 1 with
        // factor 2 gives dir2 = 2.
        drawn_.dir2 = drawn_.dir1 * def_.factor;
        break;
      case Draw::flag:
      case Draw::pair: flag_ = low; break;
      case Draw::none: break;
    }
  }
  for (int k = 1; k <= def_.recorded; ++k) {
    const engine::ObjectRef& r = reference("mover" + std::to_string(k));
    // An unset reference is skipped, and its entry keeps its initial value.
    if (engine::GameObject* g = r.get())
      start_positions_[static_cast<std::size_t>(k - 1)] = g->transform().position();
  }
  // Draw, positions and trace notice come before the first routine, since a routine's first step
  // may already read drawn values and start positions.
  started_ = true;
  if (trace_) trace_->started(*this);
  for (const RoutineTable* r : running_routines()) start_routine(play(this, r));
}

void LevelScript::run_step(const RoutineTable& routine, const Step& step) {
  for (const Tween& t : step.tweens) {
    // The reference is read each time the step runs, so it sees whatever the template has put in
    // the field since the table was built.
    const engine::ObjectRef object = *refs_[static_cast<std::size_t>(t.slot)].ref;
    engine::Vec3 v;
    if (t.call == Call::RotateAdd) {
      // Evaluated now because the draw was unknown when the table was built: dir * -450 with dir
      // -1 turns by 450 degrees.
      v = {0, 0, t.angle.eval(drawn_)};
    } else if (t.point.start_of != 0) {
      const engine::Vec3 p = start_positions_[static_cast<std::size_t>(t.point.start_of - 1)];
      // Only x and y come from the recorded position; z is set to 0, as for literal targets.
      v = {p.x, p.y, 0};
    } else {
      v = {t.point.x, t.point.y, 0};
    }
    if (trace_) trace_->requested(*this, routine, t, v);
    switch (t.call) {
      case Call::RotateAdd: TweenExtensions::RotateAdd(object, v, t.time.value, t.delay.value, t.ease); break;
      case Call::MoveTo: TweenExtensions::MoveTo(object, v, t.time.value, t.delay.value, t.ease); break;
      case Call::MoveFrom: TweenExtensions::MoveFrom(object, v, t.time.value, t.delay.value, t.ease); break;
    }
  }
  if (trace_) trace_->waits(*this, routine, step.wait.value);
}

// The routine of one table: the opening once, then the cycle for ever. It ends only when its
// script's routines are stopped (the template hidden or destroyed).
engine::Routine LevelScript::play(LevelScript* self, const RoutineTable* routine) {
  // The coroutine keeps both pointers across its waits, so the script and its routine list must
  // stay in place while it runs.
  for (const Step& s : routine->opening.list()) {
    for (int k = 0; k < s.repeat; ++k) {
      self->run_step(*routine, s);
      co_await engine::wait(s.wait.value);
    }
  }
  // The flag is fixed before the routines start, so one choice of cycle holds for the routine's
  // whole life.
  const std::vector<Step>& cycle = routine->cycle_for(self->flag_).list();
  // The waits inside the steps are the only points where this loop suspends, so a cycle needs at
  // least one step.
  for (;;) {
    for (const Step& s : cycle) {
      for (int k = 0; k < s.repeat; ++k) {
        self->run_step(*routine, s);
        co_await engine::wait(s.wait.value);
      }
    }
  }
}
