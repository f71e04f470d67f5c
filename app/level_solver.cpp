/*
 * Searches for a list of slingshot shots that wins a level and writes it as an input script. The
 * targets' movements are recorded first; a planner then predicts shots against that recording, and
 * a depth-first search strings together shots that still work when slightly mistimed or misaimed.
 * Each finished plan is played in the real game. If the game disagrees, the surroundings of the
 * blamed shot are banned and the search runs again with the same planner, whose predictions stay
 * valid because the recording does not change.
 */
#include "app/level_solver.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <sstream>
#include <unordered_map>

#include "app/script.h"
#include "engine/scene/game_object.h"
#include "levels/level_script.h"

namespace {

using Clock = std::chrono::steady_clock;

double ms_since(Clock::time_point t0) {
  return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

// The frame whose start the script's time `at` names: commands are sent before the first frame
// that begins at or after it, so half a frame early is safe from rounding either way.
double time_before_frame(std::uint64_t frame) { return (static_cast<double>(frame) - 1.5) / 60.0; }

// The plan: shot outcomes on a grid of release frames and aims, computed when first asked for.
class Planner {
 public:
  // The step has to divide a degree evenly: a step of 0.5 gives 720 cells and 2 cells per degree.
  // per_degree_ is also the stride of the aim loop in robust, so it must not round to zero.
  Planner(const TargetTracks& tracks, const SolverOptions& options)
      : tracks_(tracks), model_(FlightModel::of_game()), step_deg_(options.aim_step_deg) {
    cells_ = static_cast<int>(std::lround(360.0 / step_deg_));
    per_degree_ = static_cast<int>(std::lround(1.0 / step_deg_));
    start_.resize(static_cast<std::size_t>(cells_));
    dir_.resize(static_cast<std::size_t>(cells_));
    for (int c = 0; c < cells_; ++c) {
      FlightModel::release_line(FlightModel::pull_for(aim_of(c)), start_[static_cast<std::size_t>(c)],
                                dir_[static_cast<std::size_t>(c)]);
    }
    reach_ = tracks_.reach_from(ScriptPlayer::blade_rest.xy()) + 3;
    // Comes last because it uses the model, the step and the cell count set above.
    mark_relevant();
  }

  int cells() const { return cells_; }
  int per_degree() const { return per_degree_; }
  double aim_of(int cell) const { return wrap(cell) * step_deg_; }
  // The remainder of a negative number is negative in C++, hence the second round: with 720 cells,
  // -1 becomes -1, then 719.
  int wrap(int cell) const { return ((cell % cells_) + cells_) % cells_; }
  // Rounds to the nearest cell and wraps, so with a step of 0.5 an aim of 359.9 degrees gives 720
  // and ends up as cell 0.
  int cell_of(double aim_deg) const { return wrap(static_cast<int>(std::lround(aim_deg / step_deg_))); }
  bool relevant(int cell) const { return relevant_[static_cast<std::size_t>(wrap(cell))] != 0; }
  /// A slingshot shot: pulled down, it flies up into the level. Pulled up instead, the blade is
  /// dragged over the level and may burst what it lies on at the release without flying at it.
  bool upward(int cell) const {
    const double a = aim_of(cell);
    return a >= 1 && a <= 179;
  }

  /// Every target taken as alive.
  const ShotOutcome& raw(std::uint64_t release, int cell) {
    cell = wrap(cell);
    // Callers keep the returned reference while other releases are added. That works because an
    // unordered_map does not move its elements when it grows, and the vectors of a frame are sized
    // only once.
    FrameMemo& m = memo_[release];
    if (m.done.empty()) {
      m.done.assign(static_cast<std::size_t>(cells_), 0);
      m.outcome.resize(static_cast<std::size_t>(cells_));
    }
    const auto c = static_cast<std::size_t>(cell);
    if (!m.done[c]) {
      m.done[c] = 1;
      // An aim outside the relevant set keeps its value-initialised outcome, which saves the
      // prediction for aims that point at nothing.
      if (relevant_[c]) m.outcome[c] = predict(tracks_, release, start_[c], dir_[c], model_, reach_);
    }
    return m.outcome[c];
  }

  /// The fruits the shot bursts among `alive`, when it surely touches no bomb and grazes no target;
  /// else 0.
  TargetMask clean(std::uint64_t release, int cell, TargetMask alive) {
    const ShotOutcome& o = raw(release, cell);
    // Outcomes are stored as if nothing had burst yet, so they are narrowed to the living targets
    // here. With sure = 01 and maybe = 11 in binary, the shot is refused while both targets live,
    // but accepted for the first fruit once the second is gone.
    const TargetMask sure = o.sure & alive, maybe = o.maybe & alive;
    if ((maybe & tracks_.bombs) || sure != maybe) return 0;
    return sure & tracks_.fruits;
  }

  /// The fruits that the shot and its eight neighbours (a frame and a degree off) all burst cleanly;
  /// 0 when they differ.
  TargetMask robust(std::uint64_t release, int cell, TargetMask alive) {
    // The cheap tests run first, since the loop below may have to predict nine flights.
    if (!upward(cell) || !relevant(cell) || banned(release, cell)) return 0;
    TargetMask want = 0;
    for (int dr = -1; dr <= 1; ++dr) {
      for (int dc = -per_degree_; dc <= per_degree_; dc += per_degree_) {
        // The cast turns -1 into the largest 64-bit value, and the addition wraps back round to
        // release - 1, so release must be at least 1.
        const TargetMask f = clean(release + static_cast<std::uint64_t>(dr), cell + dc, alive);
        // want is zero only on the first of the nine shots, because an empty result ends the loop
        // at once. The later shots must match the first one exactly.
        if (!f || (want && f != want)) return 0;
        want = f;
      }
    }
    return want;
  }

  // Bans are kept for the planner's whole life and are not cleared between searches, which is what
  // makes the next search come up with a different plan.
  void ban(std::uint64_t release, int cell) { bans_.push_back({release, wrap(cell)}); }

 private:
  struct FrameMemo {
    std::vector<std::uint8_t> done;
    std::vector<ShotOutcome> outcome;
  };
  struct Ban {
    std::uint64_t release;
    int cell;
  };

  bool banned(std::uint64_t release, int cell) const {
    for (const Ban& b : bans_) {
      // Shortest way round the circle: with 720 cells, cell 719 and a ban on cell 1 give 718 +
      // 360, wrapped to 358, less 360 is -2, so a distance of 2.
      const int dc = std::abs(wrap(cell - b.cell + cells_ / 2) - cells_ / 2);
      // A ban covers three frames and three degrees to either side. Adding 3 on both sides,
      // instead of subtracting, keeps the unsigned frame numbers from wrapping below zero.
      if (release + 3 >= b.release && release <= b.release + 3 && dc <= 3 * per_degree_) return true;
    }
    return false;
  }

  // Aims that can reach a target at some moment: the others burst nothing, whenever released.
  void mark_relevant() {
    relevant_.assign(static_cast<std::size_t>(cells_), 0);
    const engine::Vec2 rest = ScriptPlayer::blade_rest.xy();
    const float behind = FlightModel::pull_length + model_.half_length;
    for (std::size_t i = 0; i < tracks_.pos_.size(); ++i) {
      const engine::Vec2 q = tracks_.pos_[i];
      // A NaN position has no direction; letting it through would turn into a meaningless cell
      // range in mark.
      if (std::isnan(q.x)) continue;
      // Positions are stored frame after frame with one entry per target, so the index modulo the
      // target count names the target.
      const float reach = tracks_.targets[i % tracks_.targets.size()].radius + model_.radius + model_.margin;
      const engine::Vec2 d = q - rest;
      const float dist = d.length();
      // The target comes so close to the rest point that any aim may touch it. All cells are
      // marked, and further positions could add nothing.
      if (dist <= reach) {
        std::fill(relevant_.begin(), relevant_.end(), 1);
        return;
      }
      const double at = std::atan2(d.y, d.x) * 180 / std::numbers::pi;
      // Half the angle under which the target is seen from the rest point, widened by two cells. A
      // reach of 1 at distance 2 gives 30 degrees, plus 1 degree at a step of 0.5.
      const double half = std::asin(std::min(1.0f, reach / dist)) * 180 / std::numbers::pi + 2 * step_deg_;
      mark(at, half);
      if (dist < behind + reach) mark(at + 180, half + 10);  // met by the blade's tail at its start
    }
  }
  void mark(double at, double half) {
    // Rounds outwards so that a cell partly inside the range is included. The bounds may leave the
    // circle: 0 degrees with a half width of 10 starts at cell -20, which wraps to 700 of 720.
    const int lo = static_cast<int>(std::floor((at - half) / step_deg_));
    const int hi = static_cast<int>(std::ceil((at + half) / step_deg_));
    for (int c = lo; c <= hi; ++c) relevant_[static_cast<std::size_t>(wrap(c))] = 1;
  }

  const TargetTracks& tracks_;
  FlightModel model_;
  double step_deg_;
  int cells_ = 0, per_degree_ = 0;
  float reach_ = 0;
  std::vector<engine::Vec2> start_, dir_;
  std::vector<std::uint8_t> relevant_;
  // Keyed by release frame and independent of which targets still live, so each prediction serves
  // all branches of the search and all attempts.
  std::unordered_map<std::uint64_t, FrameMemo> memo_;
  std::vector<Ban> bans_;
};

// While a run of aims is being scanned, cell is its first aim; once the run is closed, it is the
// middle one.
struct Candidate {
  std::uint64_t release = 0;
  int cell = 0;
  int run = 0;  // aims side by side at this release with the same outcome
  TargetMask fruits = 0;
};

// Joins the `with` masks of the targets in m. Callers subtract the result from the living targets,
// so a target's own bit has to be in its mask for it to count as gone.
TargetMask with_below(const TargetTracks& tracks, TargetMask m) {
  TargetMask out = 0;
  for (std::size_t t = 0; t < tracks.targets.size(); ++t) {
    if (m & (TargetMask{1} << t)) out |= tracks.targets[t].with;
  }
  return out;
}

class Search {
 public:
  Search(const TargetTracks& tracks, Planner& planner, const SolverOptions& options)
      : tracks_(tracks), planner_(planner), options_(options) {
    const std::uint64_t limit =
        tracks.first_frame + static_cast<std::uint64_t>(std::lround(options.seconds * 60));
    // The screen shows 1.25 s (75 frames) after the check that follows the last burst, and that burst
    // comes at the latest with the blade's decision, a frame later for the shot a frame off.
    last_release_ = limit - (FlightModel::decision_frames + 1 + 1 + 75 + 1);
  }

  bool run(std::vector<SolvedShot>& plan) {
    // Limits one search to 40 expanded positions, since the tree of shots could otherwise grow far
    // too large. Running out counts as finding no plan.
    budget_ = 40;
    stuck_ = tracks_.fruits;
    plan.clear();
    const TargetMask alive = tracks_.fruits | tracks_.bombs;
    // The first blade is there from the start; its pull may begin a few frames later.
    return from(alive, tracks_.first_frame + 3 + FlightModel::pull_frames + 1, plan);
  }

  /// Playable shots from `earliest` on, best first, one for each set of fruits.
  std::vector<Candidate> candidates(TargetMask alive, std::uint64_t earliest) {
    std::vector<Candidate> best;
    std::uint64_t stop = last_release_;
    const TargetMask left = alive & tracks_.fruits;
    for (std::uint64_t r = earliest; r <= stop; ++r) {
      // A shot that leaves fruits behind is only useful if another release still fits in after it;
      // one that bursts all remaining fruits needs no successor.
      const bool can_follow = r + static_cast<std::uint64_t>(options_.min_gap_frames) <= last_release_;
      Candidate run;
      auto close = [&] {
        if (!run.fruits) return;
        // Aims for the middle of the run, where the room for error is largest: a run of 7 cells
        // from cell 100 is shot at cell 103.
        run.cell = run.cell + run.run / 2;
        if (run.fruits == left || can_follow) keep(best, run);
        run = {};
      };
      // Runs need not join across cell 0, because robust refuses aims outside 1 to 179 degrees.
      for (int c = 0; c < planner_.cells(); ++c) {
        const TargetMask m = planner_.robust(r, c, alive);
        if (m != run.fruits) {
          close();
          // The width starts at 0 because the line that counts cells runs for this cell too.
          if (m) run = {r, c, 0, m};
        }
        if (m) ++run.run;
      }
      close();
      // The first find fixes how much further to look: found at frame 300 with a look-ahead of 60,
      // the scan ends at 360. The comparison with last_release_ stops later frames from pushing
      // that end on.
      if (!best.empty() && stop == last_release_) {
        stop = std::min(last_release_, r + static_cast<std::uint64_t>(options_.look_ahead_frames));
      }
    }
    // A person takes an easy shot before a greedy one: shots with room to spare come first, and
    // among them those that burst the most fruits.
    const int roomy = options_.roomy_deg * planner_.per_degree();
    // If roomy is 6 cells, a run of 8 cells with one fruit goes before a run of 4 cells with
    // three. Equal shots are settled by width, then by the earlier release.
    std::sort(best.begin(), best.end(), [roomy](const Candidate& a, const Candidate& b) {
      const bool ra = a.run >= roomy, rb = b.run >= roomy;
      if (ra != rb) return ra;
      const int pa = std::popcount(a.fruits), pb = std::popcount(b.fruits);
      if (pa != pb) return pa > pb;
      if (a.run != b.run) return a.run > b.run;
      return a.release < b.release;
    });
    if (best.size() > static_cast<std::size_t>(options_.branches))
      best.resize(static_cast<std::size_t>(options_.branches));
    return best;
  }

  // Holds one candidate per set of fruits, the widest. On equal width the one already there stays,
  // which is the earlier release because frames are scanned in order.
  static void keep(std::vector<Candidate>& best, const Candidate& c) {
    for (Candidate& b : best) {
      if (b.fruits != c.fruits) continue;
      if (c.run > b.run) b = c;
      return;
    }
    best.push_back(c);
  }

  /// The fruits left by the plan that went furthest.
  TargetMask stuck() const { return stuck_; }

 private:
  // Extends the plan by one shot and calls itself for the rest. On success plan holds the full
  // list; on failure each shot pushed here has been popped again, so plan is as it was on entry.
  bool from(TargetMask alive, std::uint64_t earliest, std::vector<SolvedShot>& plan) {
    const TargetMask left = alive & tracks_.fruits;
    if (!left) return true;
    // Remembers the fewest fruits left at any point, so that a failure can be explained by the
    // targets that resisted.
    if (std::popcount(left) < std::popcount(stuck_)) stuck_ = left;
    if (earliest > last_release_ || budget_-- <= 0) return false;
    for (const Candidate& c : candidates(alive, earliest)) {
      SolvedShot s;
      s.shot = {c.release, planner_.aim_of(c.cell)};
      s.fruits = c.fruits;
      plan.push_back(s);
      const TargetMask after = alive & ~with_below(tracks_, c.fruits);
      if (from(after, c.release + static_cast<std::uint64_t>(options_.min_gap_frames), plan)) return true;
      plan.pop_back();
    }
    return false;
  }

  const TargetTracks& tracks_;
  Planner& planner_;
  const SolverOptions& options_;
  std::uint64_t last_release_ = 0;
  int budget_ = 0;
  TargetMask stuck_ = 0;
};

std::string draw_name(const LevelSetup& s) {
  // Only the half matters: 0.49 is "low" and 0.5 is "high".
  if (!s.draw) return "";
  return *s.draw < 0.5f ? "low" : "high";
}

std::string replay_options(const LevelSetup& s) {
  std::string o = "--level " + std::to_string(s.level);
  if (s.draw) o += " --draw " + draw_name(s);
  o += " --seed " + std::to_string(s.seed);
  return o;
}

// The window of the shot: the consecutive release frames at its aim, and the aims side by side at
// its release frame, that burst the same fruits cleanly.
void measure_window(Planner& planner, const TargetTracks& tracks, SolvedShot& s, TargetMask alive) {
  // alive must be the targets living just before this shot, since clean ignores those already
  // gone.
  const int cell = planner.cell_of(s.shot.aim_deg);
  const std::uint64_t r0 = s.shot.release_frame;
  int n = 1;
  // Counting forward stops at 120 frames and the total at 240, so a target that hardly moves does
  // not cost endless predictions.
  for (std::uint64_t r = r0 + 1; n < 120 && planner.clean(r, cell, alive) == s.fruits; ++r) ++n;
  for (std::uint64_t r = r0 - 1;
       r > tracks.first_frame + 1 && n < 240 && planner.clean(r, cell, alive) == s.fruits; --r)
    ++n;
  s.window_frames = n;
  int cells = 1;
  for (int c = cell + 1; cells < planner.cells() && planner.clean(r0, c, alive) == s.fruits; ++c) ++cells;
  for (int c = cell - 1; cells < planner.cells() && planner.clean(r0, c, alive) == s.fruits; --c) ++cells;
  // The width is the distance between the outermost aims, not the number of cells: 5 cells at half
  // a degree make 2 degrees.
  s.window_deg = (cells - 1) * (360.0 / planner.cells());
}

CarelessGrid careless_grid(Planner& planner, const TargetTracks& tracks) {
  CarelessGrid g;
  // Up to 80 releases a quarter of a second apart, each with 71 aims, make at most 5680 shots. The
  // grid ends early when a shot would be decided after the recording does.
  for (int k = 0; k < 80; ++k) {
    const std::uint64_t r = tracks.first_frame + 16 + 15 * static_cast<std::uint64_t>(k);
    if (r + FlightModel::decision_frames >= tracks.end_frame) break;
    for (int aim = 20; aim <= 160; aim += 2) {
      const ShotOutcome& o = planner.raw(r, planner.cell_of(aim));
      ++g.shots;
      // A shot sure to hit both a bomb and a fruit counts as a bomb hit, because the bomb is
      // tested first.
      if (o.sure & tracks.bombs) {
        ++g.bombs;
      } else if (o.sure & tracks.fruits) {
        ++g.clean;
      }
    }
  }
  return g;
}

// Plays the plan in the real game. Empty when it won as planned; otherwise the first shot that went
// otherwise (its index in `bad`) and why.
std::string check_in_game(LevelSolution& sol, const TargetTracks& tracks, const SolverOptions& options,
                          std::size_t& bad) {
  // Plays the very text that solution_script produces, so the rounding of times and pulls to four
  // decimals is tested along with the plan.
  std::istringstream text(solution_script(sol));
  ParsedScript parsed = parse_script(text);
  if (const ScriptError* e = std::get_if<ScriptError>(&parsed)) {
    return "the solver wrote a bad script (line " + std::to_string(e->line) + ": " + e->message + ")";
  }
  LevelSession run(sol.setup, std::get<std::vector<ScriptCommand>>(parsed));
  while (!run.level_frame() && run.frame() < 600) run.step();
  // The plan's release frames are absolute, so a level starting in another frame would shift each
  // shot against the moving targets.
  if (run.level_frame() != tracks.first_frame) return "the level started in another frame than when recorded";
  const std::vector<engine::ObjectRef> list = level_targets(run.level()->game_object());
  const std::uint64_t deadline =
      tracks.first_frame + static_cast<std::uint64_t>(std::lround(options.seconds * 60));
  TargetMask expect = tracks.fruits | tracks.bombs;
  std::size_t next = 0;
  bad = sol.shots.size();
  while (run.frame() < deadline) {
    run.step();
    if (run.game_over_shown()) {
      // Once all shots have been checked there is no next one to blame, so the last shot takes it.
      bad = next < sol.shots.size() ? next : sol.shots.size() - 1;
      return "the game-over screen showed";
    }
    if (run.level_complete_shown()) {
      // Winning early also counts as a disagreement, as the plan said that the remaining shots
      // were needed.
      if (next < sol.shots.size()) {
        bad = next;
        return "the level-complete screen showed before shot " + std::to_string(next + 1);
      }
      sol.complete_frame = run.frame();
      return "";
    }
    if (next < sol.shots.size() &&
        run.frame() == sol.shots[next].shot.release_frame + FlightModel::decision_frames) {
      // The comparison waits until decision_frames after the release, when the shot's result is
      // settled. expect carries on from shot to shot, so an unplanned loss since the previous
      // check shows up here as well.
      expect &= ~with_below(tracks, sol.shots[next].fruits);
      const TargetMask got = alive_targets(list);
      if (got != expect) {
        bad = next;
        char why[160];
        std::snprintf(why, sizeof why, "shot %zu left targets %#llx where the plan left %#llx", next + 1,
                      static_cast<unsigned long long>(got), static_cast<unsigned long long>(expect));
        return why;
      }
      ++next;
    }
  }
  bad = next < sol.shots.size() ? next : sol.shots.size() - 1;
  return "no level-complete screen within " + std::to_string(options.seconds) + " s";
}

// The targets of `m` by name and place at the level's start, and for each what stands in the way:
// of the shots on a coarse grid that meet it, how many touch a bomb too, and which bomb most often.
std::string describe(Planner& planner, const TargetTracks& tracks, TargetMask m) {
  std::string out;
  char one[192];
  for (std::size_t t = 0; t < tracks.targets.size(); ++t) {
    const TargetMask bit = TargetMask{1} << t;
    if (!(m & bit)) continue;
    int meet = 0, bombed = 0;
    std::vector<int> by(tracks.targets.size(), 0);
    for (std::uint64_t r = tracks.first_frame + 16; r + 30 < tracks.end_frame; r += 5) {
      for (int c = 0; c < planner.cells(); ++c) {
        if (!planner.relevant(c)) continue;
        const ShotOutcome& o = planner.raw(r, c);
        // The target must surely be hit, but for bombs a possible touch is enough, matching the
        // test by which clean refuses a shot.
        if (!(o.sure & bit)) continue;
        ++meet;
        const TargetMask b = o.maybe & tracks.bombs;
        if (!b) continue;
        ++bombed;
        for (std::size_t k = 0; k < tracks.targets.size(); ++k) by[k] += (b >> k) & 1;
      }
    }
    // With no bomb touched all counts are zero and this is index 0, which is why the bomb is only
    // printed when bombed is above zero.
    const auto worst = static_cast<std::size_t>(std::max_element(by.begin(), by.end()) - by.begin());
    const engine::Vec2 p = tracks.at(tracks.first_frame, t), q = tracks.at(tracks.first_frame, worst);
    std::snprintf(one, sizeof one,
                  " %s #%zu at (%.2f, %.2f) [met by %d grid shots, %d of them touching a bomb",
                  tracks.targets[t].name.c_str(), t, p.x, p.y, meet, bombed);
    out += one;
    if (bombed) {
      std::snprintf(one, sizeof one, ", mostly %s #%zu at (%.2f, %.2f)", tracks.targets[worst].name.c_str(),
                    worst, q.x, q.y);
      out += one;
    }
    out += "]";
  }
  return out;
}

}  // namespace

// Gives 0 while no completion has been recorded, and so also avoids an unsigned subtraction below
// zero.
double LevelSolution::seconds_to_complete() const {
  return complete_frame > level_frame ? static_cast<double>(complete_frame - level_frame) / 60.0 : 0;
}

int LevelSolution::narrowest_frames() const {
  int n = 0;
  // A measured window is at least one frame, so 0 can stand for "no shot seen yet"; it is also the
  // result for an empty plan.
  for (const SolvedShot& s : shots) n = n ? std::min(n, s.window_frames) : s.window_frames;
  return n;
}

double LevelSolution::narrowest_deg() const {
  double n = 0;
  for (const SolvedShot& s : shots) n = n > 0 ? std::min(n, s.window_deg) : s.window_deg;
  return n;
}

LevelSolution solve_level(const LevelSetup& setup, const SolverOptions& options) {
  LevelSolution sol;
  sol.setup = setup;
  Clock::time_point t0 = Clock::now();
  const TargetTracks tracks = record_tracks(setup, options.seconds);
  sol.record_ms = ms_since(t0);
  sol.level_frame = tracks.first_frame;
  sol.fruits = std::popcount(tracks.fruits);
  sol.bombs = std::popcount(tracks.bombs);

  // The planner and the search keep references to the recording, and the search also to the
  // planner, so they are created in this order and live side by side.
  Planner planner(tracks, options);
  Search search(tracks, planner, options);
  t0 = Clock::now();
  // The predictions made for these statistics stay in the planner's memo, where the search can
  // reuse them.
  sol.careless = careless_grid(planner, tracks);
  sol.search_ms = ms_since(t0);
  for (sol.attempts = 1; sol.attempts <= options.attempts; ++sol.attempts) {
    t0 = Clock::now();
    const bool found = search.run(sol.shots);
    TargetMask alive = tracks.fruits | tracks.bombs;
    for (SolvedShot& s : sol.shots) {
      measure_window(planner, tracks, s, alive);
      // Each window is measured against what the earlier shots have left, so the shots have to be
      // handled in firing order.
      alive &= ~with_below(tracks, s.fruits);
    }
    sol.search_ms += ms_since(t0);
    if (!found) {
      sol.reason = "no humanly playable plan bursts every fruit within " +
                   std::to_string(static_cast<int>(options.seconds)) +
                   " s; at best left:" + describe(planner, tracks, search.stuck());
      sol.shots.clear();
      return sol;
    }
    t0 = Clock::now();
    std::size_t bad = 0;
    const std::string why = check_in_game(sol, tracks, options, bad);
    sol.check_ms += ms_since(t0);
    if (why.empty()) {
      sol.won = true;
      sol.reason.clear();
      return sol;
    }
    sol.reason = "the real game disagreed with the plan: " + why;
    const SolvedShot& s = sol.shots[bad];
    // Without the ban the next search would find the same plan again.
    planner.ban(s.shot.release_frame, planner.cell_of(s.shot.aim_deg));
  }
  // The loop leaves the counter one too high when the attempts run out. The last refused plan and
  // its reason stay in the result, with won still false.
  sol.attempts = options.attempts;
  return sol;
}

std::string solution_script(const LevelSolution& sol) {
  std::ostringstream out;
  char line[256];
  out << "# Level " << sol.setup.level;
  if (sol.setup.draw) out << ", draw " << draw_name(sol.setup);
  out << ", seed " << sol.setup.seed << ": " << sol.shots.size() << " shots";
  if (sol.won) {
    std::snprintf(line, sizeof line, ", the level-complete screen at %.2f s", sol.seconds_to_complete());
    out << line;
  }
  out << ".\n";
  out << "# Replay headless:      zandoro run " << replay_options(sol.setup) << " --script FILE\n";
  out << "# Replay in the window: zandoro " << replay_options(sol.setup) << " --script FILE\n";
  out << "at 0 tap startFirstLevel\n";
  std::uint64_t last = sol.level_frame;
  int k = 0;
  for (const SolvedShot& s : sol.shots) {
    // The script names the start of the pull, which lies pull_frames before the planned release.
    const std::uint64_t press = s.shot.release_frame - FlightModel::pull_frames;
    // + 0.0f: no "-0.0000" in the script.
    const engine::Vec2 pull = FlightModel::pull_for(s.shot.aim_deg) + engine::Vec2{0.0f, 0.0f};
    std::snprintf(line, sizeof line,
                  "# shot %d: aim %.1f degrees, release at %.3f s of the level, %d fruits, window %d frames "
                  "x %.1f degrees\n",
                  ++k, s.shot.aim_deg, static_cast<double>(s.shot.release_frame - sol.level_frame) / 60.0,
                  std::popcount(s.fruits), s.window_frames, s.window_deg);
    out << line;
    std::snprintf(line, sizeof line, "at %.4f pull %.4f %.4f\n", time_before_frame(press), pull.x, pull.y);
    out << line;
    last = s.shot.release_frame;
  }
  // Long enough for the level-complete screen to show.
  std::snprintf(line, sizeof line, "at %.4f end\n", time_before_frame(last + 150));
  out << line;
  return out.str();
}

std::string solution_summary(const LevelSolution& sol) {
  char line[512];
  std::string draw =
      sol.setup.draw ? " draw " + draw_name(sol.setup) : " seed " + std::to_string(sol.setup.seed);
  if (!sol.won) {
    // The reason can be long; snprintf cuts the line at 511 characters.
    std::snprintf(line, sizeof line,
                  "level %d%s: NOT WON: %s (%d fruits, %d bombs; bombs hit by %.0f%% of careless shots)",
                  sol.setup.level, draw.c_str(), sol.reason.c_str(), sol.fruits, sol.bombs,
                  100 * sol.careless.bomb_share());
    return line;
  }
  std::string fruits;
  // Lists the fruits of each shot in order, such as 2+1+3.
  for (const SolvedShot& s : sol.shots)
    fruits += (fruits.empty() ? "" : "+") + std::to_string(std::popcount(s.fruits));
  // The strings built inside the argument list live until the call has returned, so their c_str
  // pointers are valid while the line is written.
  std::snprintf(
      line, sizeof line,
      "level %d%s: won in %zu shots (%s fruits), narrowest window %d frames x %.1f deg, bombs hit by %.0f%% "
      "of careless shots, complete at %.1f s; record %.0f ms, search %.0f ms, check %.0f ms%s",
      sol.setup.level, draw.c_str(), sol.shots.size(), fruits.c_str(), sol.narrowest_frames(),
      sol.narrowest_deg(), 100 * sol.careless.bomb_share(), sol.seconds_to_complete(), sol.record_ms,
      sol.search_ms, sol.check_ms,
      sol.attempts > 1 ? (" after " + std::to_string(sol.attempts) + " plans").c_str() : "");
  return line;
}
