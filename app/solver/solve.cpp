// `zandoro solve --level N`: finds shots that win a level and prints them as a `zandoro run` script.
#include <cstdio>

#include "app/commands.h"
#include "app/game_setup.h"
#include "app/solver/level_solver.h"
#include "content/levels/level_templates.h"

// Returns 2 for options it refuses, 1 when the search finds no win and 0 once a script is printed.
// The summary goes to stderr whether or not the level is won, so stdout carries nothing but the
// script and can be redirected to a file.
int run_solve(const SolveOptions& options) {
  if (options.level < 1 || options.level > level_slot_count) {
    std::fprintf(stderr, "zandoro solve: there is no level slot %d (they are 1 to %d)\n", options.level,
                 level_slot_count);
    return 2;
  }
  // The negated comparison also refuses NaN, for which `>=` is false.
  if (!(options.seconds >= 2)) {
    std::fprintf(
        stderr,
        "zandoro solve: --seconds must leave time for a shot and the level-complete screen: 2 or more\n");
    return 2;
  }
  return run_guarded([&] {
    LevelSetup setup;
    setup.level = options.level;
    setup.seed = options.seed;
    setup.draw = options.draw;
    const LevelSolution sol = solve_level(setup, SolverOptions{.seconds = options.seconds});
    std::fprintf(stderr, "%s\n", solution_summary(sol).c_str());
    if (!sol.won) return 1;
    std::fputs(solution_script(sol).c_str(), stdout);
    return 0;
  });
}
