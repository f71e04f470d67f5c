// The game's entry point.
#include <cstdio>

#include "engine/scene/world.h"

int main() {
  engine::World world;
  std::puts("zandoro: the game window is not built yet");
  return 0;
}
