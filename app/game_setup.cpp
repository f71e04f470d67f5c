/*
 * Chooses and locks the save folder, fills a new world from the options, and wraps a command so
 * that an exception ends as exit code 1. One function picks the folder, so the folder that gets
 * locked is also the one the world's preferences use. An empty path stands for a store in memory,
 * which is neither locked nor set on the world.
 */
#include "app/game_setup.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <exception>
#include <random>

#include "app/scene.h"
#include "engine/folder_lock.h"
#include "engine/log.h"
#include "engine/scene/world.h"

std::filesystem::path saved_state_dir(const GameOptions& options, SavedPrefs prefs) {
  if (!options.prefs_dir.empty()) return options.prefs_dir;
  return prefs == SavedPrefs::player ? engine::Prefs::default_dir() : std::filesystem::path();
}

std::string lock_saved_state(const GameOptions& options, SavedPrefs prefs, engine::FolderLock& lock) {
  const std::filesystem::path dir = saved_state_dir(options, prefs);
  if (dir.empty()) return {};
  lock = engine::FolderLock(dir);
  if (lock.state() == engine::FolderLock::State::in_use)
    return "the save folder " + dir.string() + " is in use by another running game";
  if (lock.state() == engine::FolderLock::State::failed)
    engine::log_line(engine::LogLevel::warning, "cannot lock the save folder: " + lock.error());
  return {};
}

void prepare_world(engine::World& world, const GameOptions& options, SavedPrefs prefs) {
  world.random().seed(options.seed ? *options.seed : std::random_device{}());
  // The store goes in before the level is saved, or the number would land in the store being
  // replaced. Levels are saved counting from zero: level 1 becomes 0.
  if (const std::filesystem::path dir = saved_state_dir(options, prefs); !dir.empty())
    world.set_prefs(engine::Prefs(dir, world.log()));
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
  TTF_Quit();
  SDL_Quit();
  return rc;
}
