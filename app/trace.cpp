#include <cstdio>

#include "app/commands.h"

int run_trace(const TraceOptions&) {
  std::fprintf(stderr, "zandoro: the level trace is not available in this build\n");
  return 2;
}
