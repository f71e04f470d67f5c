// Every built level: its tables against the rules all levels keep and against the figures stated
// with each level, its template against its script, and a long run against its net turns; the
// slots, and the two spare levels outside them.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>

#include "content/levels/level_templates.h"
#include "content/levels/parts.h"
#include "core/TweenExtensions.h"
#include "core/bomb.h"
#include "core/orange.h"
#include "engine/tween/ease.h"
#include "level_figures.h"
#include "level_tables.h"
#include "levels/registry.h"

using steps::Call;
using steps::Step;
using steps::Tween;
using testing_support::first_request;

namespace {

std::vector<int> built_levels() {
  std::vector<int> out;
  for (const LevelEntry& e : level_scripts()) out.push_back(e.number);
  return out;
}

// A figures table and the file that holds it, so that a failure names where to edit.
struct FiguresTable {
  const char* file;
  std::vector<LevelFigures> rows;
};

// The row of `level`. A second row fails, naming both: the tests read the first, so an edit to the
// second would change nothing.
const LevelFigures* figures_in(const std::vector<FiguresTable>& tables, int level) {
  const LevelFigures* found = nullptr;
  std::string first;
  for (const FiguresTable& t : tables) {
    for (std::size_t i = 0; i < t.rows.size(); ++i) {
      if (t.rows[i].level != level) continue;
      const std::string here = "row " + std::to_string(i + 1) + " of " + t.file;
      if (!found) {
        found = &t.rows[i];
        first = here;
      } else {
        ADD_FAILURE() << "Level_" << level << " has a second row of figures, " << here << " (the tests read "
                      << first << "): remove one and keep the figures in the other";
      }
    }
  }
  return found;
}

const LevelFigures* figures_of(int level) {
  static const std::vector<FiguresTable> tables = {
      {"tests/levels/level_figures_001_100.cpp", level_figures_001_100()},
      {"tests/levels/level_figures_101_200.cpp", level_figures_101_200()},
      {"tests/levels/level_figures_201_301.cpp", level_figures_201_301()},
  };
  return figures_in(tables, level);
}

TEST(LevelFiguresTables, ASecondRowOfALevelFailsAndNamesTheFileAndRow) {
  static const std::vector<FiguresTable> tables = {
      {"a.cpp", {{1, {{"r", 2}}, {}}, {2, {{"r", 3}}, {}}}},
      {"b.cpp", {{3, {{"r", 4}}, {}}, {2, {{"r", 5}}, {}}}},
  };
  EXPECT_NONFATAL_FAILURE(
      EXPECT_EQ(figures_in(tables, 2)->cycles[0].seconds, 3),
      "Level_2 has a second row of figures, row 2 of b.cpp (the tests read row 2 of a.cpp)");
  EXPECT_EQ(figures_in(tables, 3)->cycles[0].seconds, 4);
  EXPECT_EQ(figures_in(tables, 4), nullptr);
}

float curve_at(EaseType e, float p) { return engine::ease_at(EaseTypeCurve(e), p); }

// Net turn per cycle of each object of one routine, in the single precision the level uses. With
// `made`, each turn counts as far as its curve takes it (amount x f(1): short of the amount for the
// expo curves that end below 1).
std::map<std::string, double> net_turns(const RoutineTable& r, const LevelScript& s, bool opening = false,
                                        bool made = false) {
  std::map<std::string, double> net;
  const auto& list = opening ? r.opening.list() : r.cycle_for(s.flag()).list();
  for (const Step& st : list)
    for (const Tween& t : st.tweens)
      if (t.call == Call::RotateAdd)
        net[t.object] +=
            st.repeat * static_cast<double>(t.angle.eval(s.drawn())) * (made ? curve_at(t.ease, 1) : 1);
  return net;
}

std::string kind(Call c) { return c == Call::RotateAdd ? "turn" : "move"; }

// Objects of one routine on which a turn starts before the turn before it has ended, over two
// cycles: the later turn cuts the earlier one short, so their net turn is not the table's sum.
std::set<std::string> cut_short(const RoutineTable& r, const LevelScript& s) {
  struct Span {
    double begin, end;
  };
  std::map<std::string, Span> last;
  std::set<std::string> cut;
  double at = 0;
  for (int pass = 0; pass < 2; ++pass) {
    for (const Step& st : r.cycle_for(s.flag()).list()) {
      for (int k = 0; k < st.repeat; ++k) {
        for (const Tween& t : st.tweens) {
          if (t.call != Call::RotateAdd) continue;
          const double begin = at + t.delay.value;
          auto it = last.find(t.object);
          if (it != last.end() && begin < it->second.end - 1e-6) cut.insert(t.object);
          last[t.object] = {begin, begin + t.time.value};
        }
        at += st.wait.value;
      }
    }
  }
  return cut;
}

TEST(LevelSlots, EveryBuiltLevelHasItsTemplateAndFiguresAndTheSlotsSayWhichAreReal) {
  std::vector<int> templates;
  for (const LevelTemplateEntry& e : generated_zandoro_content()) templates.push_back(e.number);
  EXPECT_EQ(templates, built_levels())
      << "every level script needs its template, and no template lacks its script";
  for (int n : built_levels()) EXPECT_NE(figures_of(n), nullptr) << "Level_" << n << " has no row of figures";

  const std::vector<engine::Template> slots = level_slots();
  ASSERT_EQ(slots.size(), 301u);
  engine::World world;
  for (int k = 0; k < 301; ++k) {
    engine::GameObject& root = world.instantiate(slots[static_cast<std::size_t>(k)]);
    EXPECT_TRUE(root.compare_tag("level"));
    LevelScript* s = root.get_component<LevelScript>();
    const bool real = find_level_script(k + 1) != nullptr;
    EXPECT_EQ(s != nullptr, real) << "slot " << k;
    if (s) {
      EXPECT_EQ(s->number(), k + 1) << "slot " << k;
    }
    world.destroy(root);
    world.step_frame();
  }
}

TEST(LevelSlots, Level398HasATemplateOutsideTheSlots) {
  ASSERT_TRUE(is_level_number(398));
  LevelRun run(398, 0.25f);
  ASSERT_NE(run.script, nullptr);
  EXPECT_EQ(run.script->number(), 398);
  EXPECT_EQ(run.script->drawn().dir, 180.0f) << "the positive value comes first";
  for (const engine::Template& t : level_slots()) EXPECT_NE(t.name, "Level_398");
}

TEST(LevelSlots, Level399HasATemplateOutsideTheSlots) {
  ASSERT_TRUE(is_level_number(399));
  LevelRun run(399, 0.75f);
  ASSERT_NE(run.script, nullptr);
  EXPECT_EQ(run.script->number(), 399);
  EXPECT_EQ(first_request(run, "mover")->vector.z, -1440);  // -1440 x dir, dir = 1
  for (const engine::Template& t : level_slots()) EXPECT_NE(t.name, "Level_399");
}

class EachLevel : public ::testing::TestWithParam<int> {};

TEST_P(EachLevel, TablesKeepTheRulesOfAllLevels) {
  const int n = GetParam();
  for (float v : {0.25f, 0.75f}) {
    LevelRun run(n, v);
    ASSERT_NE(run.script, nullptr);
    const LevelScript& s = *run.script;
    std::map<std::pair<std::string, std::string>, std::string> owner;  // (object, kind) -> routine
    for (const RoutineTable* r : s.running_routines()) {
      SCOPED_TRACE(r->name);
      EXPECT_LE(r->opening.count(), 4);
      const int steps = r->cycle_for(s.flag()).count();
      EXPECT_GE(steps, 2);
      EXPECT_LE(steps, 45);
      for (const auto* list : {&r->opening.list(), &r->cycle_for(s.flag()).list()}) {
        for (const Step& st : *list) {
          EXPECT_LE(st.tweens.size(), 12u) << st.label;
          EXPECT_GT(st.wait.value, 0) << st.label;
          std::set<std::pair<std::string, std::string>> in_step;
          for (const Tween& t : st.tweens) {
            const auto key = std::make_pair(t.object, kind(t.call));
            EXPECT_TRUE(in_step.insert(key).second)
                << st.label << ": two " << key.second << "s of " << t.object;
            auto [it, fresh] = owner.emplace(key, r->name);
            EXPECT_TRUE(fresh || it->second == r->name)
                << t.object << " gets " << key.second << "s from " << it->second << " and " << r->name;
            EXPECT_GE(t.time.value, 0);
            EXPECT_GE(t.delay.value, 0);
          }
        }
      }
    }
    // What reaches the tween wrappers over a while: turns about z only, moves in the plane z = 0.
    run.world.run_for(60);
    for (const Recorded& e : run.recorder.log) {
      if (e.is_wait) continue;
      if (e.call == Call::RotateAdd) {
        EXPECT_EQ(e.vector.x, 0);
        EXPECT_EQ(e.vector.y, 0);
      } else {
        EXPECT_EQ(e.vector.z, 0);
      }
    }
  }
}

TEST_P(EachLevel, TemplateSetsEveryReferenceTheRoutinesUse) {
  const int n = GetParam();
  LevelRun run(n, 0.25f, false);
  ASSERT_NE(run.script, nullptr) << "the template of level " << n << " carries no script on its root";
  EXPECT_EQ(run.script->number(), n);
  for (const RoutineTable& r : run.script->definition().routines)
    for (const auto* list : {&r.opening.list(), &r.cycle.list(), &r.cycle_if_false.list()})
      for (const Step& st : *list)
        for (const Tween& t : st.tweens)
          EXPECT_TRUE(*run.script->find_reference(t.object)) << t.object << " is not set";

  int fruits = 0;
  std::vector<engine::GameObject*> todo = {run.root};
  while (!todo.empty()) {
    engine::GameObject* g = todo.back();
    todo.pop_back();
    if (is_fruit(*g)) {
      ++fruits;
    } else {
      // The zones that turn the aim guide red carry their own tag; they go with the level as its children.
      EXPECT_TRUE(g->compare_tag("level") || g->compare_tag("wrongway"))
          << g->name() << " is neither tagged level nor a fruit nor a wrongway zone";
    }
    for (engine::GameObject* c : g->children()) todo.push_back(c);
  }
  EXPECT_GE(fruits, 2);
}

TEST_P(EachLevel, CycleLengthsAndNetTurnsAreTheLevelsStatedFigures) {
  const int n = GetParam();
  const LevelFigures* f = figures_of(n);
  ASSERT_NE(f, nullptr);
  for (float v : {0.25f, 0.75f}) {
    SCOPED_TRACE(v);
    LevelRun run(n, v);
    const LevelScript& s = *run.script;
    std::map<std::string, double> net;
    for (const RoutineTable* r : s.running_routines()) {
      auto c = std::find_if(f->cycles.begin(), f->cycles.end(),
                            [r](const CycleFigure& x) { return x.routine == r->name; });
      ASSERT_NE(c, f->cycles.end()) << "no cycle length stated for " << r->name;
      EXPECT_NEAR(r->cycle_seconds(s.flag()), c->seconds, 1e-4) << r->name;
      for (auto& [o, d] : net_turns(*r, s)) net[o] += d;
    }
    for (const TurnFigure& t : f->turns) net.emplace(t.object, 0);
    for (auto& [o, d] : net) {
      auto t =
          std::find_if(f->turns.begin(), f->turns.end(), [&o](const TurnFigure& x) { return x.object == o; });
      const double want = t == f->turns.end() ? 0 : (v < 0.5f ? t->low : t->high);
      EXPECT_NEAR(d, want, 1e-3) << o;
    }
  }
}

// Hundreds of cycles later each object stands turned by that many net turns (as far as each curve
// takes its turn) from where it stood when its second cycle began: a tween increment lost or
// doubled once per cycle would show here. Counting from a cycle's start rather than the level's,
// the first step's turns (which apply progress 0, above 0 for the in-expo curves), a turn that runs
// over the cycle's end and an opening turn still in its delay stand alike at both ends. Objects
// whose turns are cut short by the next turn are left to their levels' own tests, since their net
// turn is not the table's.
TEST_P(EachLevel, ManyCyclesLaterEachObjectStandsWhereItsNetTurnsSay) {
  const int n = GetParam();
  for (float v : {0.25f, 0.75f}) {
    SCOPED_TRACE(v);
    LevelRun run(n, v, false);
    // Fruits and bombs sway on their own, on top of the level's turns; only the level's are counted.
    for (orange* f : run.world.find_all_of_type<orange>()) f->set_enabled(false);
    for (bomb* b : run.world.find_all_of_type<bomb>()) b->set_enabled(false);
    run.world.step_frame();
    const LevelScript& s = *run.script;
    auto rotation = [&s](const std::string& o) {
      return s.find_reference(o)->get()->transform().local_rotation();
    };

    struct Pending {
      const RoutineTable* routine;
      int cycles;
      std::size_t first;   // the wait after which the second cycle begins
      std::size_t target;  // ... and the one after which the cycle `cycles` later begins
      std::size_t seen = 0;
      std::map<std::string, double> before;
    };
    std::vector<Pending> pending;
    for (const RoutineTable* r : s.running_routines()) {
      if (net_turns(*r, s).empty()) continue;
      // 8m + 1 cycles, so that a net quarter or eighth turn per cycle does not come round to 0.
      const int cycles =
          std::clamp(static_cast<int>(1500.0f / r->cycle_seconds(s.flag())), 100, 300) / 8 * 8 + 1;
      const auto steps = static_cast<std::size_t>(r->cycle_for(s.flag()).count());
      const std::size_t first = static_cast<std::size_t>(r->opening.count()) + steps;
      pending.push_back({r, cycles, first, first + static_cast<std::size_t>(cycles) * steps, 0, {}});
    }
    while (!pending.empty()) {
      for (const Recorded& e : run.recorder.log) {
        if (!e.is_wait) continue;
        for (Pending& p : pending) p.seen += e.routine == p.routine->name ? 1 : 0;
      }
      run.recorder.log.clear();
      for (auto p = pending.begin(); p != pending.end();) {
        // This frame began the second cycle.
        if (p->seen > p->first && p->before.empty()) {
          for (auto& [o, d] : net_turns(*p->routine, s)) p->before[o] = rotation(o);
        }
        if (p->seen <= p->target) {
          ++p;
          continue;
        }
        const auto cut = cut_short(*p->routine, s);
        for (auto& [o, d] : net_turns(*p->routine, s, false, true)) {
          if (cut.count(o)) continue;
          const double want = p->before[o] + p->cycles * d;
          double diff = std::fmod(std::fabs(rotation(o) - want), 360.0);
          diff = std::min(diff, 360.0 - diff);
          // A lost or doubled increment is worth a frame of a turn, degrees; single-precision
          // increments drift by about a thousandth of a degree per cycle.
          EXPECT_LT(diff, 0.5) << o << " of " << p->routine->name << " after " << p->cycles << " cycles";
        }
        p = pending.erase(p);
      }
      run.world.step_frame();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Built, EachLevel, ::testing::ValuesIn(built_levels()),
                         [](const ::testing::TestParamInfo<int>& i) {
                           return "Level_" + std::to_string(i.param);
                         });

}  // namespace
