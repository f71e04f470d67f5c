// Tweens that meet back to back: a turn or move that starts in the very frame in which the one
// before it, on the same object and of the same kind, ends. The meetings are found from every
// level's tables in both draws; at each one the tween before must have applied all of itself (not
// been cut short by the new one, nor made it be dropped), and the last of a run of meetings must
// end complete too.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/clock.h"
#include "engine/tween/ease.h"
#include "level_fixture.h"
#include "levels/registry.h"
#include "step_timeline.h"
#include "support/angles.h"

using testing_support::angle_apart;

namespace {

constexpr double kMeet = 1e-5;  // seconds: table times this close meet

using Key = std::pair<std::string, std::string>;  // object, "turn" or "move"

/// The meetings in `spans` (one object's tweens of one kind, in request order): the index of each
/// tween that starts as the one before ends. A pair whose start order disagrees with the request
/// order overlaps and is no meeting.
std::vector<std::size_t> meetings(const std::vector<TweenSpan>& spans) {
  std::vector<std::size_t> out;
  for (std::size_t i = 1; i < spans.size(); ++i)
    if (std::fabs(spans[i].start - spans[i - 1].end) < kMeet && spans[i].start >= spans[i - 1].start)
      out.push_back(i);
  return out;
}

/// Frames from the frame a span begins (a request, or a tween's first running frame) to the frame
/// in which `seconds` of frame steps have passed by the engine's rule; at least `least`.
std::uint64_t frames_for(double seconds, double step, std::uint64_t least) {
  double elapsed = 0;
  std::uint64_t k = 0;
  for (; k < least || !engine::time_reached(elapsed, seconds); ++k) elapsed += step;
  return k;
}

struct Request {
  std::uint64_t start;  // the first running frame
  std::uint64_t end;    // the frame that applies its end value
  float amount;         // RotateAdd: the angle
  engine::Vec3 target;  // MoveTo
  EaseType ease;
};

struct Pose {
  double rotation;  // local, degrees
  engine::Vec3 position;
};

// Whether `object` hangs below another object the script tweens, whose moves would carry it.
bool carried(const LevelScript& s, const engine::GameObject& object) {
  for (const engine::GameObject* p = object.parent(); p; p = p->parent())
    for (const LevelScript::NamedRef& r : s.references())
      if (r.ref->get() == p) return true;
  return false;
}

struct Checked {
  int meetings = 0;
};

Checked check_meetings(int level, float v) {
  Checked checked;
  LevelRun run(level, v, false);
  const LevelScript& s = *run.script;
  std::map<std::string, Pose> before_start;
  for (const LevelScript::NamedRef& r : s.references())
    if (const engine::GameObject* g = r.ref->get())
      before_start[r.name] = {g->transform().local_rotation(), g->transform().position()};
  run.world.step_frame();  // the draw is made: the tables of this draw are known

  std::map<Key, std::vector<TweenSpan>> spans = tween_spans(s, 2);
  std::map<Key, std::vector<std::size_t>> wanted;
  double last = 0;
  for (const auto& [key, list] : spans) {
    if (key.second == "move" && carried(s, *s.find_reference(key.first)->get())) continue;
    std::vector<std::size_t> m = meetings(list);
    if (m.empty()) continue;
    last = std::max(last, list[m.back()].end);
    wanted[key] = std::move(m);
  }
  if (wanted.empty()) return checked;

  // Every request of the keys with meetings, and the pose of each object they tween after every
  // frame (in a flat table: the run is long and the sanitizer builds pay for every allocation).
  std::vector<std::string> objects;
  for (const auto& [key, m] : wanted)
    if (std::find(objects.begin(), objects.end(), key.first) == objects.end()) objects.push_back(key.first);
  std::vector<const engine::GameObject*> watched;
  for (const std::string& o : objects) watched.push_back(s.find_reference(o)->get());
  auto slot = [&objects](const std::string& o) {
    return static_cast<std::size_t>(std::find(objects.begin(), objects.end(), o) - objects.begin());
  };
  const double step = run.world.clock().step();
  const std::uint64_t first = run.world.clock().frame();
  std::map<Key, std::vector<Request>> requests;
  std::vector<Pose> poses;  // (frame - first) * objects.size() + slot
  auto record = [&] {
    for (const Recorded& e : run.recorder.log) {
      if (e.is_wait || e.call == steps::Call::MoveFrom) continue;
      const Key key{e.object, e.call == steps::Call::RotateAdd ? "turn" : "move"};
      if (!wanted.count(key)) continue;
      const std::uint64_t start = e.frame + frames_for(e.delay, step, 0);
      requests[key].push_back({start, start + frames_for(e.time, step, 1), e.vector.z, e.vector, e.ease});
    }
    run.recorder.log.clear();
    for (const engine::GameObject* g : watched)
      poses.push_back({g->transform().local_rotation(), g->transform().position()});
  };
  record();
  const std::uint64_t frames =
      frames_for(last, step, 0) + frames_for(60, step, 0);  // and a minute for the last to end
  while (run.world.clock().frame() < first + frames) {
    run.world.step_frame();
    record();
  }
  const std::size_t recorded = poses.size() / objects.size();
  auto pose = [&](std::uint64_t frame, const std::string& o) -> const Pose& {
    return frame < first ? before_start.at(o)
                         : poses.at(static_cast<std::size_t>(frame - first) * objects.size() + slot(o));
  };
  auto at = [](EaseType e, float p) { return engine::ease_at(static_cast<engine::Ease>(e), p); };

  for (const auto& [key, indices] : wanted) {
    const std::vector<Request>& q = requests[key];
    const std::vector<TweenSpan>& table = spans.at(key);
    const std::string& o = key.first;
    for (std::size_t i : indices) {
      if (i >= q.size() || q[i].end >= first + recorded) continue;  // beyond the run
      SCOPED_TRACE(o + " " + key.second + " " + table[i].step + " (request " + std::to_string(i) + ")");
      const Request& prev = q[i - 1];
      const Request& next = q[i];
      EXPECT_EQ(next.start, prev.end) << "the tables meet but the frames do not";
      const Pose& a = pose(prev.start, o);
      const Pose& b = pose(next.start, o);
      const bool chain_ends = i + 1 >= table.size() || table[i + 1].start > table[i].end + kMeet;
      if (key.second == "turn") {
        const double want =
            a.rotation + prev.amount * (at(prev.ease, 1) - at(prev.ease, 0)) + next.amount * at(next.ease, 0);
        EXPECT_LT(angle_apart(b.rotation, want), 1e-3) << "the turn before has not turned all of itself";
        if (chain_ends) {
          const double end = b.rotation + next.amount * (at(next.ease, 1) - at(next.ease, 0));
          EXPECT_LT(angle_apart(pose(next.end, o).rotation, end), 1e-3)
              << "the last turn of the run is not complete";
        }
      } else {
        const float f0 = at(next.ease, 0);
        EXPECT_NEAR(b.position.x, prev.target.x + (next.target.x - prev.target.x) * f0, 1e-4)
            << "the move before has not arrived";
        EXPECT_NEAR(b.position.y, prev.target.y + (next.target.y - prev.target.y) * f0, 1e-4)
            << "the move before has not arrived";
        if (chain_ends) {
          EXPECT_NEAR(pose(next.end, o).position.x, next.target.x, 1e-5)
              << "the last move of the run has not arrived";
          EXPECT_NEAR(pose(next.end, o).position.y, next.target.y, 1e-5)
              << "the last move of the run has not arrived";
        }
      }
      ++checked.meetings;
    }
  }
  return checked;
}

// The levels are dealt round a few shards: one ctest entry per level would cost more in starting
// processes (under the sanitizers) than the checks themselves.
constexpr int kShards = 12;

class BackToBack : public ::testing::TestWithParam<int> {};

TEST_P(BackToBack, EachTweenIsCompleteWhenTheNextOfItsKindStartsInTheFrameItEnds) {
  const std::span<const LevelEntry> levels = level_scripts();
  int meetings = 0;
  for (std::size_t i = static_cast<std::size_t>(GetParam()); i < levels.size(); i += kShards) {
    for (float v : {0.25f, 0.75f}) {
      SCOPED_TRACE(testing::Message() << "Level_" << levels[i].number << " v " << v);
      meetings += check_meetings(levels[i].number, v).meetings;
    }
  }
  RecordProperty("meetings", meetings);
}

INSTANTIATE_TEST_SUITE_P(Shards, BackToBack, ::testing::Range(0, kShards));

// The finder on a level whose meetings are known: Level_53's spinner turns by dir or -dir and
// turns back at once, then pauses half a second, eleven times a cycle.
TEST(BackToBack, FindsLevel53sTurnsBackAndChecksThemAll) {
  std::vector<TweenSpan> spans;
  {
    LevelRun run(53, 0.25f);
    spans = tween_spans(*run.script, 1).at({"mover", "turn"});
  }
  ASSERT_EQ(spans.size(), 22u);
  std::vector<std::size_t> want;
  for (std::size_t i = 1; i < spans.size(); i += 2) want.push_back(i);
  EXPECT_EQ(meetings(spans), want);
  EXPECT_GE(check_meetings(53, 0.25f).meetings, 22);
}

}  // namespace
