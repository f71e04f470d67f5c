/*
 * Answers what a shot does for a release frame and an aim cell, computing an outcome on first
 * request and keeping it. The constructor prepares each aim's flight line and marks the aims worth
 * computing. `robust` builds on `clean`, which filters `raw` by the targets still alive, so one
 * stored outcome serves every state of a plan.
 */
#include "app/solver/shot_grid.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "app/script_player.h"

ShotGrid::ShotGrid(const TargetTracks& tracks, double step_deg)
    : tracks_(tracks), model_(FlightModel::of_game()), step_deg_(step_deg) {
  // A step of 0.5 degrees gives 720 cells, 2 per degree.
  cells_ = static_cast<int>(std::lround(360.0 / step_deg_));
  per_degree_ = static_cast<int>(std::lround(1.0 / step_deg_));
  start_.resize(static_cast<std::size_t>(cells_));
  dir_.resize(static_cast<std::size_t>(cells_));
  for (int c = 0; c < cells_; ++c) {
    FlightModel::release_line(FlightModel::pull_for(aim_of(c)), start_[static_cast<std::size_t>(c)],
                              dir_[static_cast<std::size_t>(c)]);
  }
  // predict uses the reach only to stop once the blade is past all targets: too large costs time,
  // too small would lose hits.
  reach_ = tracks_.reach_from(ScriptPlayer::blade_rest.xy()) + 3;
  mark_relevant();
}

int ShotGrid::cell_of(double aim_deg) const {
  // Rounding can land on the full circle: 359.9 / 0.5 rounds to 720, which wraps to cell 0.
  return wrap(static_cast<int>(std::lround(aim_deg / step_deg_)));
}

bool ShotGrid::upward(int cell) const {
  const double a = aim_of(cell);
  return a >= 1 && a <= 179;
}

const ShotOutcome& ShotGrid::raw(std::uint64_t release, int cell) {
  cell = wrap(cell);
  FrameMemo& m = memo_[release];
  if (m.done.empty()) {
    m.done.assign(static_cast<std::size_t>(cells_), 0);
    m.outcome.resize(static_cast<std::size_t>(cells_));
  }
  const auto c = static_cast<std::size_t>(cell);
  if (!m.done[c]) {
    m.done[c] = 1;
    // Other aims keep their empty outcome and cost no prediction.
    if (relevant_[c]) m.outcome[c] = predict(tracks_, release, start_[c], dir_[c], model_, reach_);
  }
  return m.outcome[c];
}

TargetMask ShotGrid::clean(std::uint64_t release, int cell, TargetMask alive) {
  const ShotOutcome& o = raw(release, cell);
  const TargetMask sure = o.sure & alive, maybe = o.maybe & alive;
  // A target in `maybe` but not in `sure` is a graze, whose result is uncertain, so the whole shot
  // is refused.
  if ((maybe & tracks_.bombs) || sure != maybe) return 0;
  return sure & tracks_.fruits;
}

TargetMask ShotGrid::robust(std::uint64_t release, int cell, TargetMask alive) {
  if (!upward(cell) || !relevant(cell) || banned(release, cell)) return 0;
  TargetMask want = 0;
  for (int dr = -1; dr <= 1; ++dr) {
    for (int dc = -per_degree_; dc <= per_degree_; dc += per_degree_) {
      // A `dr` of -1 becomes a huge unsigned number, but the sum wraps to release - 1 as intended.
      const TargetMask f = clean(release + static_cast<std::uint64_t>(dr), cell + dc, alive);
      if (!f || (want && f != want)) return 0;
      want = f;
    }
  }
  return want;
}

bool ShotGrid::banned(std::uint64_t release, int cell) const {
  for (const Ban& b : bans_) {
    // The shorter way round the circle: with 720 cells, cell 1 and a ban at 719 give wrap(-358) -
    // 360 = 2. The frame test adds on both sides, so nothing drops below zero.
    const int dc = std::abs(wrap(cell - b.cell + cells_ / 2) - cells_ / 2);
    if (release + 3 >= b.release && release <= b.release + 3 && dc <= 3 * per_degree_) return true;
  }
  return false;
}

void ShotGrid::mark_relevant() {
  relevant_.assign(static_cast<std::size_t>(cells_), 0);
  const engine::Vec2 rest = ScriptPlayer::blade_rest.xy();
  const float behind = FlightModel::pull_length + model_.half_length;
  for (std::size_t i = 0; i < tracks_.pos_.size(); ++i) {
    const engine::Vec2 q = tracks_.pos_[i];
    if (std::isnan(q.x)) continue;
    const float reach = tracks_.targets[i % tracks_.targets.size()].radius + model_.radius + model_.margin;
    const engine::Vec2 d = q - rest;
    const float dist = d.length();
    // A target touching the blade at rest can be met at any aim, so no further marking is needed.
    if (dist <= reach) {
      std::fill(relevant_.begin(), relevant_.end(), 1);
      return;
    }
    const double at = std::atan2(d.y, d.x) * 180 / std::numbers::pi;
    // Half the angle the target fills as seen from the rest point, plus two cells: a reach of 1 at
    // distance 2 gives 30 degrees and, at a 0.5 step, 1 more.
    const double half = std::asin(std::min(1.0f, reach / dist)) * 180 / std::numbers::pi + 2 * step_deg_;
    mark(at, half);
    if (dist < behind + reach) mark(at + 180, half + 10);  // met by the blade's tail at its start
  }
}

void ShotGrid::mark(double at, double half) {
  // Rounds outwards so that no edge aim is lost; cells may be negative until wrap brings them
  // back.
  const int lo = static_cast<int>(std::floor((at - half) / step_deg_));
  const int hi = static_cast<int>(std::ceil((at + half) / step_deg_));
  for (int c = lo; c <= hi; ++c) relevant_[static_cast<std::size_t>(wrap(c))] = 1;
}
