// Walkers that step round the corners of a rectangle, square or diamond: always on different
// corners, one corner on per step in the sense their turning centre says, never meeting a tween of
// their own, and back on the stated corners at the end of each cycle.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "level_fixture.h"
#include "level_tables.h"
#include "step_timeline.h"

using namespace steps;
using testing_support::expanded;

namespace {

// Each step of a cycle once, repeats spelled out.
std::vector<const Step*> spelled_out(const Steps& run) {
  std::vector<const Step*> out;
  for (const Step& st : run.list())
    for (int k = 0; k < st.repeat; ++k) out.push_back(&st);
  return out;
}

// The move target of `object` in each step of the cycles of the running routines.
std::vector<Point> walk_of(const LevelScript& s, const std::string& object) {
  for (const RoutineTable* r : s.running_routines()) {
    std::vector<Point> walk;
    for (const Step* st : spelled_out(r->cycle_for(s.flag())))
      for (const Tween& t : st->tweens)
        if (t.call == Call::MoveTo && t.object == object) walk.push_back(t.point);
    if (!walk.empty()) return walk;
  }
  return {};
}

// The turn angle of `object` in each step of the cycles of the running routines.
std::vector<float> cycle_turns_of(const LevelScript& s, const std::string& object) {
  for (const RoutineTable* r : s.running_routines()) {
    std::vector<float> turns;
    for (const Step* st : spelled_out(r->cycle_for(s.flag())))
      for (const Tween& t : st->tweens)
        if (t.call == Call::RotateAdd && t.object == object) turns.push_back(t.angle.eval(s.drawn()));
    if (!turns.empty()) return turns;
  }
  return {};
}

int index_on(const Layout& ring, Point p) {
  for (std::size_t i = 0; i < ring.size(); ++i)
    if (ring[i].x == p.x && ring[i].y == p.y) return static_cast<int>(i);
  return -1;
}

struct Walkers {
  int level;
  std::vector<std::vector<std::string>> groups;  // walkers that share one ring
  std::vector<Layout> rings;                     // each group's corners in the clockwise order
  std::vector<std::vector<Point>> cycle_end;     // where each walker of each group ends a cycle
  const char* turner;                            // whose turn tells the sense of the walk
  float clockwise_turn;                          // its turn's sign when the walkers go clockwise
  std::vector<int> against;                      // steps (1-based) where the walk goes the other way
  bool inner_reversed = false;                   // a second group walks against the first
};

const Layout L19{{1.4, 3}, {1.4, 0.2}, {-1.4, 0.2}, {-1.4, 3}};
const Layout L37{{1.85, 3.7}, {1.85, 0}, {-1.85, 0}, {-1.85, 3.7}};
const Layout L63{{1.85, 3.65}, {1.85, -0.05}, {-1.85, -0.05}, {-1.85, 3.65}};
const Layout L54{{1.9, 1.6}, {0, -0.3}, {-1.9, 1.6}, {0, 3.5}};  // E, S, W, N
const Layout L84{{1.85, 3.6}, {1.85, -0.1}, {-1.85, -0.1}, {-1.85, 3.6}};
const Layout L74i{{1.22, 2.97}, {1.22, 0.53}, {-1.22, 0.53}, {-1.22, 2.97}};
// ring[0..3] are NE, SE, SW, NW (E, S, W, N on the diamond).
Point at(const Layout& ring, int i) { return ring[static_cast<std::size_t>(i)]; }

std::vector<Walkers> all_walkers() {
  const std::vector<std::string> four = {"mover1", "mover2", "mover3", "mover4"};
  const std::vector<std::string> five = {"mover2", "mover3", "mover4", "mover5"};
  // NW, NE, SW, SE; NW, NE, SE, SW; N, E, S, W.
  auto ends19 = [](const Layout& r) { return std::vector<Point>{at(r, 3), at(r, 0), at(r, 2), at(r, 1)}; };
  auto ends_walk = [](const Layout& r) { return std::vector<Point>{at(r, 3), at(r, 0), at(r, 1), at(r, 2)}; };
  // clang-format off
  return {
      {19, {four}, {L19}, {ends19(L19)}, nullptr, 0, {}},
      {37, {five}, {L37}, {ends_walk(L37)}, "mover1", -1, {}},
      {54, {four}, {L54}, {ends_walk(L54)}, "mover1", 1, {}},
      {63, {five}, {L63}, {ends_walk(L63)}, "mover1", -1, {}},
      {74, {five, {"mover6", "mover7", "mover8", "mover9"}}, {L84, L74i}, {ends_walk(L84), ends_walk(L74i)}, "mover1", -1,
       {9}, true},
      {81, {four}, {L19}, {ends19(L19)}, nullptr, 0, {}},
      {84, {five}, {L84}, {ends_walk(L84)}, "mover1", -1, {}},
  };
  // clang-format on
}

void PrintTo(const Walkers& w, std::ostream* os) { *os << "Level_" << w.level; }

class CornerWalkers : public ::testing::TestWithParam<Walkers> {};

TEST_P(CornerWalkers, EveryStepTakesEachWalkerOneCornerOnToCornersAllDifferent) {
  const Walkers& w = GetParam();
  for (float v : {0.25f, 0.75f}) {
    SCOPED_TRACE(v);
    LevelRun run(w.level, v);
    const LevelScript& s = *run.script;
    for (std::size_t g = 0; g < w.groups.size(); ++g) {
      const Layout& ring = w.rings[g];
      std::vector<std::vector<Point>> walks;
      for (const std::string& o : w.groups[g]) walks.push_back(walk_of(s, o));
      const std::vector<float> turns = w.turner ? cycle_turns_of(s, w.turner) : std::vector<float>{};
      for (std::size_t i = 0; i < walks[0].size(); ++i) {
        SCOPED_TRACE("C" + std::to_string(i + 1));
        std::set<int> corners;
        int sense = 0;
        for (std::size_t k = 0; k < walks.size(); ++k) {
          const int to = index_on(ring, walks[k][i]);
          const int from = index_on(ring, walks[k][(i + walks[k].size() - 1) % walks[k].size()]);
          ASSERT_GE(to, 0) << w.groups[g][k] << " leaves its corners";
          corners.insert(to);
          const int step = (to - from + 4) % 4;
          ASSERT_TRUE(step == 1 || step == 3) << w.groups[g][k] << " does not move one corner on";
          if (k == 0) sense = step == 1 ? 1 : -1;
          EXPECT_EQ(step == 1 ? 1 : -1, sense) << w.groups[g][k] << " walks against the others";
        }
        EXPECT_EQ(corners.size(), walks.size());
        if (!w.turner) continue;
        const bool exception = std::count(w.against.begin(), w.against.end(), static_cast<int>(i + 1)) > 0;
        const bool clockwise_turn = (turns[i] > 0) == (w.clockwise_turn > 0);
        const bool clockwise = sense == 1;
        const bool reversed = g == 1 && w.inner_reversed;
        EXPECT_EQ(clockwise != reversed, clockwise_turn != exception);
      }
    }
  }
}

TEST_P(CornerWalkers, NoTweenMeetsAnotherOfItsKindOnItsObject) {
  const Walkers& w = GetParam();
  for (float v : {0.25f, 0.75f}) {
    LevelRun run(w.level, v);
    for (const auto& [key, spans] : tween_spans(*run.script, 3))
      for (std::size_t i = 1; i < spans.size(); ++i)
        EXPECT_GT(spans[i].start - spans[i - 1].end, 0.1)
            << key.first << " " << key.second << " at " << spans[i].step;
  }
}

TEST_P(CornerWalkers, EachCycleEndsWithTheWalkersOnTheirStatedCorners) {
  const Walkers& w = GetParam();
  for (float v : {0.25f, 0.75f}) {
    SCOPED_TRACE(v);
    LevelRun run(w.level, v);
    const float cycle = run.script->running_routines().front()->cycle_seconds(run.script->flag());
    auto position = [&run](const std::string& o) {
      return run.script->find_reference(o)->get()->transform().position();
    };
    // Once the first step's moves are over, no walker stands where it started (where cycles end)...
    const float first_step = cycle / static_cast<float>(walk_of(*run.script, w.groups[0][0]).size());
    run.world.run_for(first_step - 0.1f);
    for (std::size_t g = 0; g < w.groups.size(); ++g)
      for (std::size_t k = 0; k < w.groups[g].size(); ++k) {
        const engine::Vec3 p = position(w.groups[g][k]);
        EXPECT_GT(std::hypot(p.x - w.cycle_end[g][k].x, p.y - w.cycle_end[g][k].y), 0.5) << w.groups[g][k];
      }
    // ...and just before the third cycle ends they stand on the corners every cycle ends on.
    run.world.run_for(3 * cycle - first_step);
    for (std::size_t g = 0; g < w.groups.size(); ++g)
      for (std::size_t k = 0; k < w.groups[g].size(); ++k) {
        const engine::Vec3 p = position(w.groups[g][k]);
        EXPECT_NEAR(p.x, w.cycle_end[g][k].x, 1e-4) << w.groups[g][k];
        EXPECT_NEAR(p.y, w.cycle_end[g][k].y, 1e-4) << w.groups[g][k];
        EXPECT_EQ(p.z, 0);
      }
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, CornerWalkers, ::testing::ValuesIn(all_walkers()),
                         [](const ::testing::TestParamInfo<Walkers>& i) {
                           return "Level_" + std::to_string(i.param.level);
                         });

TEST(CornerWalkers, Level54DrawsItsPairAndTheSecondMirrorsTheFirst) {
  const struct {
    float v;
    const char* rotator;
    const char* mover;
    Point first_of_mover1;
  } cases[] = {
      {0.25f, "rotatorRoutine", "moverRoutine", {1.9, 1.6}},
      {0.4999999f, "rotatorRoutine", "moverRoutine", {1.9, 1.6}},
      {0.5f, "rotator_False_Routine", "mover_False_Routine", {-1.9, 1.6}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.v);
    LevelRun run(54, c.v);
    const auto routines = run.script->running_routines();
    ASSERT_EQ(routines.size(), 2u);
    EXPECT_EQ(routines[0]->name, c.rotator);
    EXPECT_EQ(routines[1]->name, c.mover);
    const auto first = std::find_if(run.recorder.log.begin(), run.recorder.log.end(),
                                    [](const Recorded& e) { return !e.is_wait && e.call == Call::MoveTo; });
    ASSERT_NE(first, run.recorder.log.end());
    EXPECT_EQ(first->object, "mover1");
    EXPECT_FLOAT_EQ(first->vector.x, c.first_of_mover1.x);
    EXPECT_FLOAT_EQ(first->vector.y, c.first_of_mover1.y);
  }

  // The second pair: every angle negated, every target mirrored across x = 0, and mover2 and
  // mover4 trading paths.
  struct Pair {
    std::vector<float> turns;
    std::map<std::string, std::vector<Point>> walks;
  };
  auto pair_of = [](float v) {
    LevelRun run(54, v);  // one world at a time
    Pair p{cycle_turns_of(*run.script, "mover3"), {}};
    for (const char* o : {"mover1", "mover2", "mover3", "mover4"}) p.walks[o] = walk_of(*run.script, o);
    return p;
  };
  const Pair low = pair_of(0.25f), high = pair_of(0.75f);
  ASSERT_EQ(low.turns.size(), high.turns.size());
  for (std::size_t i = 0; i < low.turns.size(); ++i) EXPECT_EQ(high.turns[i], -low.turns[i]);
  const std::pair<const char*, const char*> paths[] = {
      {"mover1", "mover1"}, {"mover2", "mover4"}, {"mover3", "mover3"}, {"mover4", "mover2"}};
  for (const auto& [mine, mirrored] : paths) {
    const auto& a = low.walks.at(mine);
    const auto& b = high.walks.at(mirrored);
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
      EXPECT_EQ(b[i].x, -a[i].x) << mine << " C" << i + 1;
      EXPECT_EQ(b[i].y, a[i].y) << mine << " C" << i + 1;
    }
  }
}

TEST(CornerWalkers, RingShiftedSendsEachCornerThatManyPlacesOn) {
  const Point a{0, 1}, b{1, 0}, c{0, -1}, d{-1, 0};
  const Layout ring = {a, b, c, d};
  using Pairs = std::vector<std::pair<Point, Point>>;
  EXPECT_EQ(ring_shifted(ring, 1), (Pairs{{a, b}, {b, c}, {c, d}, {d, a}}));
  EXPECT_EQ(ring_shifted(ring, 3), (Pairs{{a, d}, {b, a}, {c, b}, {d, c}}));
  EXPECT_EQ(ring_shifted(ring, -1), ring_shifted(ring, 3));
  // Replacement is simultaneous: a corner moved on is not moved again.
  const Steps walk = {{"C1", {move_to("w", a, 1, 0, EaseType::linear)}, 2},
                      {"C2", {move_to("w", b, 1, 0, EaseType::linear)}, 2}};
  const Steps on = with_points(walk, ring_shifted(ring, 1));
  EXPECT_EQ(on.list()[0].tweens[0].point, b);
  EXPECT_EQ(on.list()[1].tweens[0].point, c);
}

// Level_240 and Level_286: in both pairs every step moves each walker one corner on, the way its
// spin of that step says: +270 top, right, bottom, left; -270 the other way round. The second pair
// passes through the first's layouts after every even step.
TEST(CornerWalkers, WalkersGoOneCornerTheWayTheirSpinTurns) {
  const std::vector<Point> ring = {{0, 3.5}, {1.9, 1.6}, {0, -0.3}, {-1.9, 1.6}};  // top, right, bottom, left
  auto index = [&ring](Point p) {
    return static_cast<int>(std::find(ring.begin(), ring.end(), p) - ring.begin());
  };
  for (int level : {240, 286}) {
    std::map<bool, std::vector<std::vector<int>>> layouts;  // per pair, per step, per walker
    for (float v : {0.25f, 0.75f}) {
      SCOPED_TRACE(std::to_string(level) + (v < 0.5f ? " first pair" : " mirror pair"));
      LevelRun run(level, v, false);
      const std::vector<const RoutineTable*> pair = run.script->routines_in_start_order(v < 0.5f);
      ASSERT_EQ(pair.size(), 2u);
      EXPECT_EQ(pair[0]->name, v < 0.5f ? "rotatorRoutine" : "rotator_False_Routine");
      const auto spins = expanded(pair[0]->cycle), moves = expanded(pair[1]->cycle);
      ASSERT_EQ(spins.size(), 14u);
      ASSERT_EQ(moves.size(), 14u);
      auto& mine = layouts[v < 0.5f];
      for (const Step* s : moves) {
        mine.emplace_back();
        for (const Tween& t : s->tweens) mine.back().push_back(index(t.point));
      }
      int turned = 0;
      for (std::size_t k = 0; k < 14; ++k) {
        const float angle = spins[k]->tweens[0].angle.eval({});
        turned += static_cast<int>(angle);
        const int step = angle > 0 ? 1 : 3;
        for (std::size_t w = 0; w < 4; ++w) {
          const int from = mine[(k + 13) % 14][w], to = mine[k][w];
          ASSERT_LT(to, 4) << "step " << k + 1 << " leaves the diamond";
          EXPECT_EQ(to, (from + step) % 4) << "walker " << w + 1 << " in step " << k + 1;
        }
      }
      EXPECT_EQ(turned, v < 0.5f ? 2160 : -2160);
    }
    for (std::size_t k = 1; k < 14; k += 2)
      EXPECT_EQ(layouts[true][k], layouts[false][k]) << "step " << k + 1;
  }
}

}  // namespace
