/*
 * Sets up a new world from the command-line options, builds the scene in it, and gives commands a
 * shared way to report exceptions.
 */
#include "app/game_setup.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <exception>
#include <random>

#include "app/scene.h"
#include "engine/scene/world.h"

void prepare_world(engine::World& world, const GameOptions& options, SavedPrefs prefs) {
  world.random().seed(options.seed ? *options.seed : std::random_device{}());
  if (!options.prefs_dir.empty()) {
    world.set_prefs(engine::Prefs(options.prefs_dir, world.log()));
  } else if (prefs == SavedPrefs::player) {
    world.set_prefs(engine::Prefs(engine::Prefs::default_dir(), world.log()));
  }
  // Before the scene: the start screen shows the level it will load.
  if (options.level) world.prefs().set_int("Level", *options.level - 1);
  build_game_scene(world, options);
}

int run_guarded(const std::function<int()>& body) {
  int rc = 0;
  try {
    rc = body();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "zandoro: %s\n", e.what());
    rc = 1;
  }
  // Fonts go down before SDL itself; by now the body has returned or unwound, so its own locals
  // are already destroyed.
  TTF_Quit();
  SDL_Quit();
  return rc;
}
