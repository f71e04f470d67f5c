#pragma once
// The game's scene, built into a fresh world. The window, the screenshot command and the headless
// tools all start from this one function, so that they show the same game.

namespace engine {
class World;
}

/// Builds the scene: the camera and everything present from launch.
void build_game_scene(engine::World& world);
