#include "app/solver/plan_search.h"

#include <algorithm>
#include <bit>
#include <cmath>

PlanSearch::PlanSearch(const TargetTracks& tracks, ShotGrid& grid, const SolverOptions& options)
    : tracks_(tracks), grid_(grid), options_(options) {
  const std::uint64_t limit =
      tracks.first_frame + static_cast<std::uint64_t>(std::lround(options.seconds * 60));
  // The screen shows 1.25 s (75 frames) after the check that follows the last burst, and that burst
  // comes at the latest with the blade's decision, a frame later for the shot a frame off.
  const std::uint64_t after_last = FlightModel::decision_frames + 1 + 1 + 75 + 1;
  last_release_ = limit > after_last ? limit - after_last : 0;
}

bool PlanSearch::run(std::vector<SolvedShot>& plan) {
  budget_ = 40;
  stuck_ = tracks_.fruits;
  plan.clear();
  const TargetMask alive = tracks_.fruits | tracks_.bombs;
  // The first blade is there from the start; its pull may begin a few frames later.
  return from(alive, tracks_.first_frame + 3 + FlightModel::pull_frames + 1, plan);
}

std::vector<PlanSearch::Candidate> PlanSearch::candidates(TargetMask alive, std::uint64_t earliest) {
  std::vector<Candidate> best;
  std::uint64_t stop = last_release_;
  const TargetMask left = alive & tracks_.fruits;
  for (std::uint64_t r = earliest; r <= stop; ++r) {
    const bool can_follow = r + static_cast<std::uint64_t>(options_.min_gap_frames) <= last_release_;
    Candidate run;
    auto close = [&] {
      if (!run.fruits) return;
      run.cell = run.cell + run.run / 2;
      if (run.fruits == left || can_follow) keep(best, run);
      run = {};
    };
    for (int c = 0; c < grid_.cells(); ++c) {
      const TargetMask m = grid_.robust(r, c, alive);
      if (m != run.fruits) {
        close();
        if (m) run = {r, c, 0, m};
      }
      if (m) ++run.run;
    }
    close();
    if (!best.empty() && stop == last_release_) {
      stop = std::min(last_release_, r + static_cast<std::uint64_t>(options_.look_ahead_frames));
    }
  }
  // A person takes an easy shot before a greedy one: shots with room to spare come first, and
  // among them those that burst the most fruits.
  const int roomy = options_.roomy_deg * grid_.per_degree();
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

void PlanSearch::keep(std::vector<Candidate>& best, const Candidate& c) {
  for (Candidate& b : best) {
    if (b.fruits != c.fruits) continue;
    if (c.run > b.run) b = c;
    return;
  }
  best.push_back(c);
}

bool PlanSearch::from(TargetMask alive, std::uint64_t earliest, std::vector<SolvedShot>& plan) {
  const TargetMask left = alive & tracks_.fruits;
  if (!left) return true;
  if (std::popcount(left) < std::popcount(stuck_)) stuck_ = left;
  if (earliest > last_release_ || budget_-- <= 0) return false;
  for (const Candidate& c : candidates(alive, earliest)) {
    SolvedShot s;
    s.shot = {c.release, grid_.aim_of(c.cell)};
    s.fruits = c.fruits;
    plan.push_back(s);
    const TargetMask after = alive & ~with_below(tracks_, c.fruits);
    if (from(after, c.release + static_cast<std::uint64_t>(options_.min_gap_frames), plan)) return true;
    plan.pop_back();
  }
  return false;
}
