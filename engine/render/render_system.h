#pragma once
// The world's rendering: gathers every shown graphic (shapes, text labels), orders them (see
// engine/render/graphic.h) and hands them to a back end. Drawing reads the scene and changes
// nothing in it, so a frame may be drawn any number of times, or not at all (headless runs).

#include <cstddef>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/system.h"

namespace engine {

class Camera;
class Canvas;
class GameObject;
class Graphic;

class RenderSystem : public System {
 public:
  explicit RenderSystem(World& world) : System(world) {}

  /// Draws the current state of the world through the main camera (engine/render/camera.h). With
  /// no camera, only canvases are drawn, on black. Does not present.
  void draw(Renderer& out);

  /// What the last draw() drew (triangles: as handed to the back end; a kept picture is two).
  struct Stats {
    std::size_t shapes = 0, texts = 0, triangles = 0;
  };
  const Stats& last_stats() const { return stats_; }

 private:
  Stats stats_;
};

/// Every shown, enabled graphic of `world`, in drawing order (back to front).
std::vector<Graphic*> graphics_in_draw_order(World& world);

/// The shown objects of `world` in hierarchy order, layer by layer from back to front: first the
/// world (canvas null), then each enabled canvas in sorting order. UI input walks it backwards.
struct DrawLayer {
  const Canvas* canvas = nullptr;
  std::vector<GameObject*> objects;
};
std::vector<DrawLayer> draw_layers(World& world);

}  // namespace engine
