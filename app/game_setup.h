#pragma once
// What every way of running the game does to a new world before the scene is built: the random
// seed and the preference store from the command line.

#include <filesystem>
#include <functional>
#include <string>

#include "app/commands.h"

namespace engine {
class FolderLock;
class World;
}  // namespace engine

enum class SavedPrefs {
  player,     // the player's store (--prefs, else the default directory)
  only_asked  // the store of --prefs when given, else one in memory (tools must not touch the player's data)
};

/// The folder of the saved state that a run with `options` keeps; empty for a store in memory.
std::filesystem::path saved_state_dir(const GameOptions& options, SavedPrefs prefs);

/// Takes into `lock` the lock of the folder of the run's saved state, which the run must hold until
/// its world is gone, so that two running games never overwrite each other's progress; a store in
/// memory takes none. Empty when the run may go on; else the line that says why not, without the
/// program's name. A folder that cannot be locked (one that may not be written, where nothing can
/// be saved either) gets a warning and no lock.
std::string lock_saved_state(const GameOptions& options, SavedPrefs prefs, engine::FolderLock& lock);

/// Applies `options` to `world` and builds the game scene.
void prepare_world(engine::World& world, const GameOptions& options, SavedPrefs prefs);

/// Runs a command's body: an exception becomes one line on standard error and exit code 1; SDL's
/// fonts and subsystems are shut down afterwards whatever happened.
int run_guarded(const std::function<int()>& body);
