/*
 * Turns a level setup into a sequence of shots that wins, then replays it in a real session to
 * prove it. solve_level records the targets once, builds one ShotGrid on that record and lets
 * PlanSearch draw plans from it. A plan is written as script text, parsed back and played; when
 * the game differs, a shot is banned in the shared grid and the search runs again. Windows are
 * measured before the script is written, because its comment lines print them.
 */
#include "app/solver/level_solver.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "app/script.h"
#include "app/solver/plan_search.h"
#include "app/solver/shot_grid.h"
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

// The forced draws 0.25 and 0.75 come out as low and high. Without a draw the name is empty and
// replay_options leaves the option out.
std::string draw_name(const LevelSetup& s) {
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
void measure_window(ShotGrid& grid, const TargetTracks& tracks, SolvedShot& s, TargetMask alive) {
  const int cell = grid.cell_of(s.shot.aim_deg);
  const std::uint64_t r0 = s.shot.release_frame;
  // The shot itself is the first frame. Later frames are added up to a total of 120 and earlier
  // ones up to 240, so the loops end even when the outcome never changes.
  int n = 1;
  for (std::uint64_t r = r0 + 1; n < 120 && grid.clean(r, cell, alive) == s.fruits; ++r) ++n;
  for (std::uint64_t r = r0 - 1;
       r > tracks.first_frame + 1 && n < 240 && grid.clean(r, cell, alive) == s.fruits; --r)
    ++n;
  s.window_frames = n;
  // Both directions share one count, capped at the full circle, so aims that all do the same are
  // not counted twice.
  int cells = 1;
  for (int c = cell + 1; cells < grid.cells() && grid.clean(r0, c, alive) == s.fruits; ++c) ++cells;
  for (int c = cell - 1; cells < grid.cells() && grid.clean(r0, c, alive) == s.fruits; --c) ++cells;
  // The span runs between the outermost aims: 7 cells of 0.5 degrees make 6 x 0.5 = 3 degrees.
  s.window_deg = (cells - 1) * (360.0 / grid.cells());
}

// raw takes every target as alive, so this judges the untouched level. At most 80 releases x 71
// aims = 5680 shots are counted; one without a sure hit raises only `shots`.
CarelessGrid careless_grid(ShotGrid& grid, const TargetTracks& tracks) {
  CarelessGrid g;
  for (int k = 0; k < 80; ++k) {
    const std::uint64_t r = tracks.first_frame + 16 + 15 * static_cast<std::uint64_t>(k);
    // A flight running past the record's end could miss hits, so sampling stops here and a short
    // record gives fewer shots.
    if (r + FlightModel::decision_frames >= tracks.end_frame) break;
    for (int aim = 20; aim <= 160; aim += 2) {
      const ShotOutcome& o = grid.raw(r, grid.cell_of(aim));
      ++g.shots;
      // Bombs are tested first: a shot that bursts fruit and also touches a bomb counts as a bomb.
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
  // Going through the text checks the very commands a replay would use, with their rounding.
  std::istringstream text(solution_script(sol));
  ParsedScript parsed = parse_script(text);
  if (const ScriptError* e = std::get_if<ScriptError>(&parsed)) {
    return "the solver wrote a bad script (line " + std::to_string(e->line) + ": " + e->message + ")";
  }
  LevelSession run(sol.setup, std::get<std::vector<ScriptCommand>>(parsed));
  while (!run.level_frame() && run.frame() < 600) run.step();
  // Release frames are absolute frame numbers, so the plan fits only a run whose level starts in
  // the recorded frame.
  if (run.level_frame() != tracks.first_frame) return "the level started in another frame than when recorded";
  // Taken before the first shot, since a target's place in this list is its bit in the masks
  // compared below.
  const std::vector<engine::ObjectRef> list = level_targets(run.level()->game_object());
  const std::uint64_t deadline =
      tracks.first_frame + static_cast<std::uint64_t>(std::lround(options.seconds * 60));
  TargetMask expect = tracks.fruits | tracks.bombs;
  std::size_t next = 0;
  bad = sol.shots.size();
  while (run.frame() < deadline) {
    run.step();
    if (run.game_over_shown()) {
      // Shots before `next` are confirmed, so the first unconfirmed one is blamed, or the last
      // when all are confirmed.
      bad = next < sol.shots.size() ? next : sol.shots.size() - 1;
      return "the game-over screen showed";
    }
    if (run.level_complete_shown()) {
      if (next < sol.shots.size()) {
        bad = next;
        return "the level-complete screen showed before shot " + std::to_string(next + 1);
      }
      sol.complete_frame = run.frame();
      return "";
    }
    // The model looks at no frame after this one, so the shot's result can be compared now, once
    // per shot.
    if (next < sol.shots.size() &&
        run.frame() == sol.shots[next].shot.release_frame + FlightModel::decision_frames) {
      // with_below covers the targets that leave along with the burst fruits. If 0xF is alive and
      // the shot takes only 0x2, the game must now show 0xD.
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
std::string describe(ShotGrid& grid, const TargetTracks& tracks, TargetMask m) {
  std::string out;
  char one[192];
  for (std::size_t t = 0; t < tracks.targets.size(); ++t) {
    const TargetMask bit = TargetMask{1} << t;
    if (!(m & bit)) continue;
    int meet = 0, bombed = 0;
    std::vector<int> by(tracks.targets.size(), 0);
    // The 30 frames kept free at the end let each flight finish inside the record.
    for (std::uint64_t r = tracks.first_frame + 16; r + 30 < tracks.end_frame; r += 5) {
      for (int c = 0; c < grid.cells(); ++c) {
        if (!grid.relevant(c)) continue;
        const ShotOutcome& o = grid.raw(r, c);
        if (!(o.sure & bit)) continue;
        ++meet;
        // The target must be hit for certain, but a bomb counts even when only grazed, because a
        // graze is enough for `clean` to refuse the shot.
        const TargetMask b = o.maybe & tracks.bombs;
        if (!b) continue;
        ++bombed;
        for (std::size_t k = 0; k < tracks.targets.size(); ++k) by[k] += (b >> k) & 1;
      }
    }
    // Ties go to the lower index. With no bomb counted this is index 0, so it is printed only when
    // `bombed` is not zero.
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

double LevelSolution::seconds_to_complete() const {
  // While complete_frame is still 0 the comparison yields 0; a plain unsigned subtraction would
  // wrap around.
  return complete_frame > level_frame ? static_cast<double>(complete_frame - level_frame) / 60.0 : 0;
}

int LevelSolution::narrowest_frames() const {
  int n = 0;
  // 0 stands for "no shot yet", which works because measure_window gives a shot at least 1 frame.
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

  ShotGrid grid(tracks, options.aim_step_deg);
  PlanSearch search(tracks, grid, options);
  t0 = Clock::now();
  // The outcomes computed here stay in the grid's memo, where the search and later attempts find
  // them again.
  sol.careless = careless_grid(grid, tracks);
  sol.search_ms = ms_since(t0);
  for (sol.attempts = 1; sol.attempts <= options.attempts; ++sol.attempts) {
    t0 = Clock::now();
    const bool found = search.run(sol.shots);
    TargetMask alive = tracks.fruits | tracks.bombs;
    for (SolvedShot& s : sol.shots) {
      // Measured before `alive` shrinks: a window is judged against the targets still present when
      // its own shot is released.
      measure_window(grid, tracks, s, alive);
      alive &= ~with_below(tracks, s.fruits);
    }
    sol.search_ms += ms_since(t0);
    // Repeating the search without a new ban would fail in the same way, so there is no retry.
    if (!found) {
      sol.reason = "no humanly playable plan bursts every fruit within " +
                   std::to_string(static_cast<int>(options.seconds)) +
                   " s; at best left:" + describe(grid, tracks, search.stuck());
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
    // Cleared if a later attempt wins; after the last attempt it stays, together with that plan's
    // shots.
    sol.reason = "the real game disagreed with the plan: " + why;
    const SolvedShot& s = sol.shots[bad];
    // Without the ban the next search would return the same plan, since nothing else changes
    // between runs.
    grid.ban(s.shot.release_frame, grid.cell_of(s.shot.aim_deg));
  }
  // The loop leaves the counter one above the limit: with 4 attempts it ends at 5.
  sol.attempts = options.attempts;
  return sol;
}

// check_in_game calls this before `won` is set, so the text it plays lacks the completion time;
// the commands do not depend on it.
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
  // Without shots, the end command is timed from the level's start.
  std::uint64_t last = sol.level_frame;
  int k = 0;
  for (const SolvedShot& s : sol.shots) {
    // The script times the press, not the release. With a pull of 12 frames, a release in frame
    // 200 needs a press in frame 188, written as (188 - 1.5) / 60 = 3.1083.
    const std::uint64_t press = s.shot.release_frame - FlightModel::pull_frames;
    // + 0.0f: no "-0.0000" in the script.
    const engine::Vec2 pull = FlightModel::pull_for(s.shot.aim_deg) + engine::Vec2{0.0f, 0.0f};
    std::snprintf(line, sizeof line,
                  "# shot %d: aim %.1f degrees, release at %.3f s of the level, %d fruits, window %d frames "
                  "x %.1f degrees\n",
                  ++k, s.shot.aim_deg, static_cast<double>(s.shot.release_frame - sol.level_frame) / 60.0,
                  std::popcount(s.fruits), s.window_frames, s.window_deg);
    out << line;
    // pull_for has already rounded to four decimals, so %.4f prints the same pull from which the
    // grid computed the shot.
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
    // snprintf stops at the buffer's end, so a long reason loses its tail.
    std::snprintf(line, sizeof line,
                  "level %d%s: NOT WON: %s (%d fruits, %d bombs; bombs hit by %.0f%% of careless shots)",
                  sol.setup.level, draw.c_str(), sol.reason.c_str(), sol.fruits, sol.bombs,
                  100 * sol.careless.bomb_share());
    return line;
  }
  // Fruits per shot in order of play: shots bursting 3, 2 and 1 read "3+2+1".
  std::string fruits;
  for (const SolvedShot& s : sol.shots)
    fruits += (fruits.empty() ? "" : "+") + std::to_string(std::popcount(s.fruits));
  // The temporary string behind the last argument lives until this call ends, so its c_str() stays
  // valid.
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
