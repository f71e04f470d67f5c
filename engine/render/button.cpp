/*
 * Pairs a press with its release through pressed_, and tests the pointer against the button's area
 * again before calling the handler; add_button builds the button with its child graphics.
 */
#include "engine/render/button.h"

#include <cmath>

#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/ui_input.h"
#include "engine/scene/world.h"

namespace engine {

void Button::on_attached() { world().system<UiInput>(); }

bool Button::contains(Vec2 px) const {
  Affine m;
  if (!local_to_view(game_object(), Camera::main(), m)) return false;
  // Taking the pixel back into local space lets the test stay a plain box check when the object is
  // turned or scaled.
  const Vec3 p = m.inverse().apply({px.x, px.y, 0});
  // Edges count as inside: size 100 x 40 accepts x from -50 to 50 and y from -20 to 20.
  return std::abs(p.x) <= size.x * 0.5f && std::abs(p.y) <= size.y * 0.5f;
}

void Button::on_press() { pressed_ = true; }

void Button::on_release() {
  // The flag is cleared even when the handler is not called, so each press is used up by one
  // release.
  if (!std::exchange(pressed_, false)) return;
  if (interactable && on_click && contains(world().input().pointer())) on_click();
}

Button& add_button(GameObject& object, Vec2 size, Color color, std::function<void()> on_click,
                   std::string text, float text_size) {
  World& w = object.world();
  Button& b = object.add_component<Button>(size, std::move(on_click));
  GameObject& img = w.create_object("Image", &object);
  b.image = &img.add_component<RectRenderer>(size, color);
  if (!text.empty()) {
    GameObject& lab = w.create_object("Label", &object);
    b.label = &lab.add_component<TextLabel>(std::move(text), text_size);
  }
  return b;
}

}  // namespace engine
