// The level solver's model against the real game, and its plans played as a person would play them.
#include "app/solver/level_solver.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/solver/level_session.h"
#include "app/solver/shot_model.h"
#include "app/solver/target_tracks.h"
#include "engine/physics/physics.h"
#include "engine/scene/game_object.h"
#include "levels/level_script.h"

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool sanitized = true;
#else
constexpr bool sanitized = false;
#endif

TargetMask burst_by(const TargetTracks& tracks, TargetMask touched) {
  TargetMask out = touched & tracks.bombs;
  for (std::size_t t = 0; t < tracks.targets.size(); ++t) {
    if ((touched & tracks.fruits) & (TargetMask{1} << t)) out |= tracks.targets[t].with;
  }
  return out;
}

ScriptCommand pull_at(const Shot& shot) {
  ScriptCommand c;
  c.kind = ScriptCommand::pull;
  c.at = (static_cast<double>(shot.release_frame - FlightModel::pull_frames) - 1.5) / 60.0;
  const engine::Vec2 p = FlightModel::pull_for(shot.aim_deg);
  c.x = p.x;
  c.y = p.y;
  return c;
}

// Plays the shots in a fresh run of the level; after each shot's decision, what is gone of the
// targets, and whether the game-over screen showed.
struct Played {
  std::vector<TargetMask> gone_after;
  bool game_over = false;
  float worst_flight_error = 0;  // the blade against the model, units
};
Played play(const LevelSetup& setup, const TargetTracks& tracks, const std::vector<Shot>& shots) {
  std::vector<ScriptCommand> script{start_level_command()};
  for (const Shot& s : shots) script.push_back(pull_at(s));
  LevelSession run(setup, script);
  while (!run.level_frame()) run.step();
  EXPECT_EQ(run.level_frame(), tracks.first_frame);
  const std::vector<engine::ObjectRef> list = level_targets(run.level()->game_object());
  const TargetMask all = tracks.fruits | tracks.bombs;
  const FlightModel model = FlightModel::of_game();
  const engine::Physics& physics = run.world().system<engine::Physics>();
  Played p;
  for (const Shot& s : shots) {
    engine::Vec2 start, dir;
    FlightModel::release_line(FlightModel::pull_for(s.aim_deg), start, dir);
    int steps = 0;
    while (run.frame() < s.release_frame + FlightModel::decision_frames) {
      const std::uint64_t before = physics.steps();
      run.step();
      if (run.frame() <= s.release_frame || physics.steps() == before) continue;
      ++steps;
      const auto knives = run.world().find_with_tag("knife");
      if (knives.size() != 1) continue;
      const engine::Vec2 at = knives[0]->transform().position().xy();
      const engine::Vec2 want = start + dir * (model.travel_per_step * static_cast<float>(steps));
      p.worst_flight_error = std::max(p.worst_flight_error, (at - want).length());
    }
    p.gone_after.push_back(all & ~alive_targets(list));
  }
  for (int k = 0; k < 30 && !p.game_over; ++k) {
    run.step();
    p.game_over = run.game_over_shown();
  }
  return p;
}

// The model is sure of what it calls sure, and nothing it rules out happens: over shots at five
// levels of different families, every target it is sure of bursts and every target that bursts
// was within its margin; the blade stands where the model puts it at every physics step.
TEST(FlightModel, AgreesWithTheRealFlightAndContacts) {
  const int levels[] = {3, 40, 107, 194, 250};
  const int aims = sanitized ? 3 : 9, releases = sanitized ? 2 : 8;
  int shots = 0, touching = 0, borderline = 0, off_without_margin = 0;
  float worst = 0;
  for (const int level : levels) {
    const LevelSetup setup{.level = level, .seed = 1, .draw = draw_low};
    const TargetTracks tracks = record_tracks(setup, 6);
    for (int k = 0; k < releases; ++k) {
      for (int a = 0; a < aims; ++a) {
        const Shot shot{tracks.first_frame + 16 + 37 * static_cast<std::uint64_t>(k),
                        50.0 + 80.0 * a / (aims - 1) + 0.3 * k};
        const ShotOutcome o = predict(tracks, shot, FlightModel::of_game());
        FlightModel exact = FlightModel::of_game();
        exact.margin = 0;
        const TargetMask exact_gone = burst_by(tracks, predict(tracks, shot, exact).sure);
        const Played p = play(setup, tracks, {shot});
        const TargetMask gone = p.gone_after[0], sure = burst_by(tracks, o.sure),
                         maybe = burst_by(tracks, o.maybe);
        EXPECT_EQ(sure & ~gone, 0u) << "level " << level << " release " << shot.release_frame << " aim "
                                    << shot.aim_deg;
        EXPECT_EQ(gone & ~maybe, 0u) << "level " << level << " release " << shot.release_frame << " aim "
                                     << shot.aim_deg;
        ++shots;
        touching += gone != 0;
        borderline += o.sure != o.maybe;
        off_without_margin += exact_gone != gone;
        worst = std::max(worst, p.worst_flight_error);
      }
    }
  }
  std::printf(
      "flight model: %d shots, %d touching a target, %d within the margin of one, %d decided otherwise by "
      "the model "
      "without its margin; blade off the model by at most %.2g units\n",
      shots, touching, borderline, off_without_margin, worst);
  EXPECT_GT(touching, shots / 4) << "the shots must test contacts, not empty air";
  EXPECT_LT(worst, 1e-3f);
}

// A plan holds when a person plays it a little off: each shot released a frame early or late, or
// aimed a degree to either side, bursts the same fruits and touches no bomb in the real game.
TEST(LevelSolver, EveryShotOfAPlanWinsTheSameAFrameAndADegreeOff) {
  for (const int level : {1, 107}) {
    const LevelSetup setup{.level = level, .seed = 1, .draw = draw_high};
    const LevelSolution sol = solve_level(setup);
    ASSERT_TRUE(sol.won) << solution_summary(sol);
    const TargetTracks tracks = record_tracks(setup, 90);
    std::vector<Shot> plan;
    for (const SolvedShot& s : sol.shots) plan.push_back(s.shot);
    const Played exact = play(setup, tracks, plan);
    for (std::size_t k = 0; k < plan.size(); ++k) {
      for (const int dr : {-1, 0, 1}) {
        for (const double da : {-1.0, 0.0, 1.0}) {
          if (dr == 0 && da == 0) continue;
          std::vector<Shot> off(plan.begin(), plan.begin() + static_cast<std::ptrdiff_t>(k) + 1);
          off.back().release_frame += static_cast<std::uint64_t>(dr);
          off.back().aim_deg += da;
          const Played p = play(setup, tracks, off);
          EXPECT_EQ(p.gone_after.back(), exact.gone_after[k])
              << "level " << level << " shot " << k + 1 << " " << dr << " frame, " << da << " deg";
          EXPECT_EQ(p.gone_after.back() & tracks.bombs, 0u);
        }
      }
    }
  }
}

// A time limit shorter than a shot and the level-complete screen take leaves nothing to try: the
// solver says so at once, naming what is left, rather than searching on.
TEST(LevelSolver, ATimeLimitTooShortForAnyShotFindsNone) {
  for (const double seconds : {0.0, 1.0}) {
    const LevelSolution sol =
        solve_level({.level = 1, .seed = 1, .draw = draw_low}, SolverOptions{.seconds = seconds});
    EXPECT_FALSE(sol.won);
    EXPECT_TRUE(sol.shots.empty());
    EXPECT_NE(sol.reason.find("at best left:"), std::string::npos) << sol.reason;
  }
}

// What the solver prints replays: `zandoro run` with the options its header names shows the
// level-complete screen, and a plan for the other draw of the same level does not win this one.
TEST(LevelSolver, ItsScriptReplaysToTheLevelCompleteScreen) {
  const char* bin = std::getenv("ZANDORO_BIN");
  if (!bin) GTEST_SKIP() << "ZANDORO_BIN is not set";
  const LevelSolution sol = solve_level({.level = 14, .seed = 1, .draw = draw_high});
  ASSERT_TRUE(sol.won) << solution_summary(sol);
  const std::string script = solution_script(sol);
  const std::string head = "# Replay headless:      zandoro run ";
  const std::size_t at = script.find(head);
  ASSERT_NE(at, std::string::npos) << script;
  std::string options = script.substr(at + head.size(), script.find(" --script FILE", at) - at - head.size());
  EXPECT_EQ(options, "--level 14 --draw high --seed 1");
  const std::filesystem::path dir = ::testing::TempDir();
  const std::filesystem::path file = dir / "zandoro_solved_14.txt", out = dir / "zandoro_solved_14.out";
  std::ofstream(file) << script;
  auto last_line = [&](const std::string& opts) {
    const std::string cmd = "'" + std::string(bin) + "' run " + opts + " --script '" + file.string() +
                            "' > '" + out.string() + "'";
    const int status = std::system(cmd.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << cmd;
    std::ifstream in(out);
    std::string line, last;
    while (std::getline(in, line)) last = line;
    return last;
  };
  EXPECT_NE(last_line(options).find("\"LevelCompletePannel\""), std::string::npos);
  EXPECT_EQ(last_line("--level 14 --draw low --seed 1").find("\"LevelCompletePannel\""), std::string::npos)
      << "the draw decides the choreography, so the replay must force it";
}

}  // namespace
