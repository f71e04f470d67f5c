#include "level_figures.h"

std::vector<LevelFigures> level_figures_101_200() {
  return {
  };
}
