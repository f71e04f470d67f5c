#pragma once
// The level solver's plan: what shots do, on a grid of release frames and aims, computed from a
// level's target tracks when first asked for and kept. Above the raw outcome of one shot it
// answers the solver's two questions: does a shot burst fruits cleanly (no bomb, no target grazed
// within the model's margin), and is it robust (its eight neighbours, a frame and a degree off,
// burst the same fruits cleanly).

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "app/solver/shot_model.h"
#include "app/solver/target_tracks.h"

class ShotGrid {
 public:
  /// Aims every `step_deg` degrees (a whole number of cells per degree) around the circle.
  ShotGrid(const TargetTracks& tracks, double step_deg);

  int cells() const { return cells_; }
  int per_degree() const { return per_degree_; }
  /// The aim of a cell, degrees in [0, 360), and the cell nearest an aim.
  double aim_of(int cell) const { return wrap(cell) * step_deg_; }
  int cell_of(double aim_deg) const;
  int wrap(int cell) const { return ((cell % cells_) + cells_) % cells_; }
  /// Aims that can reach a target at some moment of the record; the others burst nothing.
  bool relevant(int cell) const { return relevant_[static_cast<std::size_t>(wrap(cell))] != 0; }
  /// A slingshot shot: pulled down, it flies up into the level. Pulled up instead, the blade is
  /// dragged over the level and may burst what it lies on at the release without flying at it.
  bool upward(int cell) const;

  /// The outcome of the shot, every target taken as alive.
  const ShotOutcome& raw(std::uint64_t release, int cell);
  /// The fruits the shot bursts among `alive` when it surely touches no bomb and grazes no target;
  /// else 0.
  TargetMask clean(std::uint64_t release, int cell, TargetMask alive);
  /// The fruits that the shot and its eight neighbours all burst cleanly; 0 when they differ, for a
  /// shot that is not upward, and near a banned shot.
  TargetMask robust(std::uint64_t release, int cell, TargetMask alive);

  /// Rules out the shots within 3 frames and 3 degrees of this one (the real game disagreed).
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

  bool banned(std::uint64_t release, int cell) const;
  void mark_relevant();
  void mark(double at, double half);

  const TargetTracks& tracks_;
  FlightModel model_;
  double step_deg_;
  int cells_ = 0, per_degree_ = 0;
  float reach_ = 0;
  std::vector<engine::Vec2> start_, dir_;
  std::vector<std::uint8_t> relevant_;
  std::unordered_map<std::uint64_t, FrameMemo> memo_;
  std::vector<Ban> bans_;
};
