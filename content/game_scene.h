#pragma once
// The game's scene: everything present from launch. The window, the screenshot command and the
// headless scripted run all build their world with this one function.

#include <vector>

#include "ads/sdk/sdk_config.h"
#include "engine/scene/template.h"

namespace engine {
class World;
}

namespace content {

/// The templates that the controller's lists point into; they last as long as the world.
struct SceneTemplates {
  std::vector<engine::Template> levels;
  std::vector<engine::Template> blades;
};

/// Builds the scene into `world`: the saved state, the UI hub and its sounds, the controller with
/// its 301 levels, sixteen blades and seven backgrounds, the camera and frame pacing, every screen,
/// the advertising controller (its stand-in SDK set up by `ads`) and the ad screens. The start
/// screen is up when it returns.
void build_game_scene(engine::World& world, const mediation::SdkConfig& ads = {});

}  // namespace content
