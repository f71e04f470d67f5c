#include <cstdio>

#include "app/commands.h"

int run_window(const GameOptions&) {
  std::fprintf(stderr, "zandoro: the game window is not available in this build\n");
  return 2;
}

int run_screenshot(const GameOptions&, const std::string&, int) {
  std::fprintf(stderr, "zandoro: off-screen rendering is not available in this build\n");
  return 2;
}
