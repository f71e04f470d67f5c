#pragma once
// The figures stated with each built level, for the all-levels tests: each routine's cycle length
// and each turned object's net turn per cycle. One row per built level, in the file of its
// hundred; a built level without a row fails the tests.

#include <vector>

struct CycleFigure {
  const char* routine;
  float seconds;  // sum of the cycle's waits
};

struct TurnFigure {
  const char* object;
  float low;   // net turn per cycle in degrees with the draw v = 0.25
  float high;  // ... with v = 0.75
};

struct LevelFigures {
  int level;
  std::vector<CycleFigure> cycles;  // every routine (both pairs of a mirror-pair level)
  std::vector<TurnFigure> turns;    // objects not listed turn 0 per cycle
};

std::vector<LevelFigures> level_figures_001_100();
std::vector<LevelFigures> level_figures_101_200();
std::vector<LevelFigures> level_figures_201_301();
