#include <cstdio>

#include "app/commands.h"

int run_script(const GameOptions&, const std::string&, const std::string&) {
  std::fprintf(stderr, "zandoro: scripted runs are not available in this build\n");
  return 2;
}
