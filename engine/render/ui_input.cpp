#include "engine/render/ui_input.h"

#include "engine/render/button.h"
#include "engine/render/render_system.h"
#include "engine/scene/world.h"

namespace engine {

UiInput::UiInput(World& world) : System(world) { world.system<Pointer>().add_source(*this, priority); }

GameObject* UiInput::press_target(Vec2 px) {
  const std::vector<DrawLayer> layers = draw_layers(world());
  // Front to back: the last layer, and within it the object drawn last, first.
  for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
    for (auto it = layer->objects.rbegin(); it != layer->objects.rend(); ++it) {
      Button* b = (*it)->get_component<Button>();
      if (b && b->enabled() && b->contains(px)) return *it;
    }
  }
  return nullptr;
}

}  // namespace engine
