// First blades: the look of a blade at rest, tagged "knife"; the launcher itself comes with the
// blade behaviour.
#include "content/blades.h"

#include <string>

#include "engine/render/shape_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace content {

std::vector<engine::Template> blade_templates() {
  std::vector<engine::Template> out;
  for (int k = 1; k <= 16; ++k) {
    out.push_back({"knife_" + std::to_string(k), [](engine::GameObject& root) {
                     root.set_tag("knife");
                     engine::GameObject& steel = engine::World::current().create_object("Blade", &root);
                     steel.add_component<engine::PolygonRenderer>(
                         std::vector<engine::Vec2>{{-0.09f, -0.1f}, {0.09f, -0.1f}, {0.09f, 0.55f}, {0, 0.75f}, {-0.09f, 0.55f}},
                         engine::Color{0.88f, 0.91f, 0.96f, 1});
                     steel.add_component<engine::CapsuleRenderer>(engine::Vec2{0.14f, 0.42f}, engine::Color{0.45f, 0.25f, 0.14f, 1})
                         .center = {0, -0.3f};
                   }});
  }
  return out;
}

}  // namespace content
