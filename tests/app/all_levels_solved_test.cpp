// Every level slot can be won by shots a person could play, for both of its draws, within 90 s of
// game time. The slots are dealt to shards (one ctest entry each), which run side by side; each
// prints one line of figures per level and draw, and its slowest levels at the end.
//
// Under the sanitizers a game frame costs many times more: there the shards solve a fixed sample,
// every 20th slot, so that the check still runs in every configuration.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "app/solver/level_solver.h"

namespace {

constexpr int shard_count = 24;
#if defined(__SANITIZE_ADDRESS__)
constexpr int slot_stride = 20;
#else
constexpr int slot_stride = 1;
#endif

class AllLevelsSolved : public ::testing::TestWithParam<int> {};

TEST_P(AllLevelsSolved, EveryLevelOfTheShardIsWonForBothDraws) {
  struct Timed {
    double ms;
    std::string what;
  };
  std::vector<Timed> times;
  int won = 0, tried = 0;
  for (int slot = GetParam() * slot_stride; slot < 301; slot += shard_count * slot_stride) {
    for (const float draw : {draw_low, draw_high}) {
      const auto t0 = std::chrono::steady_clock::now();
      const LevelSolution sol = solve_level({.level = slot + 1, .seed = 1, .draw = draw});
      const double ms =
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
      const std::string line = solution_summary(sol);
      std::printf("%s\n", line.c_str());
      std::fflush(stdout);
      times.push_back({ms, line.substr(0, line.find(':'))});
      ++tried;
      if (sol.won) {
        ++won;
      } else {
        ADD_FAILURE() << line;
      }
    }
  }
  std::sort(times.begin(), times.end(), [](const Timed& a, const Timed& b) { return a.ms > b.ms; });
  std::printf("shard %d: %d of %d won; slowest:", GetParam(), won, tried);
  for (std::size_t k = 0; k < std::min<std::size_t>(3, times.size()); ++k)
    std::printf(" %s %.0f ms;", times[k].what.c_str(), times[k].ms);
  std::printf("\n");
}

INSTANTIATE_TEST_SUITE_P(Shards, AllLevelsSolved, ::testing::Range(0, shard_count));

}  // namespace
