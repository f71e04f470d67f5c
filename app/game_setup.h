#pragma once
// What every way of running the game does to a new world before the scene is built: the random
// seed and the preference store from the command line.

#include <functional>

#include "app/commands.h"

namespace engine {
class World;
}

enum class SavedPrefs {
  player,     // the player's store (--prefs, else the default directory)
  only_asked  // the store of --prefs when given, else one in memory (tools must not touch the player's data)
};

/// Applies `options` to `world` and builds the game scene.
void prepare_world(engine::World& world, const GameOptions& options, SavedPrefs prefs);

/// Runs a command's body: an exception becomes one line on standard error and exit code 1; SDL's
/// fonts and subsystems are shut down afterwards whatever happened.
int run_guarded(const std::function<int()>& body);
