#include "level_figures.h"

std::vector<LevelFigures> level_figures_201_301() {
  return {
  };
}
