#pragma once
// The level solver's search: a sequence of robust shots (app/shot_grid.h) that bursts every fruit,
// each following the last no faster than a blade comes back, the last early enough for the
// level-complete screen to show in time. At each shot it tries a few different choices of fruits,
// easy shots first, and goes back when a choice leads nowhere.

#include <cstdint>
#include <vector>

#include "app/solver/level_solver.h"
#include "app/solver/shot_grid.h"

class PlanSearch {
 public:
  PlanSearch(const TargetTracks& tracks, ShotGrid& grid, const SolverOptions& options);

  /// Fills `plan` with a winning sequence of shots; false (and `plan` empty) when none is found.
  bool run(std::vector<SolvedShot>& plan);
  /// The fruits left by the plan that went furthest.
  TargetMask stuck() const { return stuck_; }

 private:
  struct Candidate {
    std::uint64_t release = 0;
    int cell = 0;
    int run = 0;  // robust aims side by side at this release with the same outcome
    TargetMask fruits = 0;
  };
  /// Playable shots from `earliest` on, best first, one for each set of fruits.
  std::vector<Candidate> candidates(TargetMask alive, std::uint64_t earliest);
  static void keep(std::vector<Candidate>& best, const Candidate& c);
  bool from(TargetMask alive, std::uint64_t earliest, std::vector<SolvedShot>& plan);

  const TargetTracks& tracks_;
  ShotGrid& grid_;
  const SolverOptions& options_;
  std::uint64_t last_release_ = 0;
  int budget_ = 0;
  TargetMask stuck_ = 0;
};
