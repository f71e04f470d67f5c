#pragma once
// The game's scene, built into a fresh world with the run's options. The window, the screenshot
// command and the headless tools all start from this one function, so that they show the same game.

#include "app/commands.h"

namespace engine {
class World;
}

/// Applies the run's store-page overrides and builds the scene (content/game_scene.h).
void build_game_scene(engine::World& world, const GameOptions& options);
