#pragma once
// A UI button: a rectangle that calls its handler when a press that began on it is released on it.
//
// The button takes presses before the world does (engine/render/ui_input.h, priority 100 in the
// pointer routing of engine/pointer.h). A hidden button, or one under a hidden screen, is never
// pressed and never calls its handler; a press released outside the button calls nothing.
// Its picture (`image`, any shape, usually a child) and `label` are ordinary graphics: the button
// only keeps them at hand, for code that recolours or relabels it.

#include <functional>
#include <string>

#include "engine/behaviour.h"
#include "engine/math.h"
#include "engine/render/shape_renderer.h"
#include "engine/render/text_label.h"
#include "engine/scene/ref.h"

namespace engine {

class Button : public Behaviour {
 public:
  explicit Button(Vec2 size = {100, 40}, std::function<void()> on_click = {})
      : size(size), on_click(std::move(on_click)) {}

  /// The area that takes presses, centred on the object, in its local units (view pixels on a canvas).
  Vec2 size;
  /// Called on press-and-release inside the button.
  std::function<void()> on_click;
  /// A button that is not interactable takes presses (it covers what is behind it) but calls nothing.
  bool interactable = true;
  Ref<ShapeRenderer> image;
  Ref<TextLabel> label;

  /// True when view pixel `px` lies inside the button's area, as the main camera shows it now.
  bool contains(Vec2 px) const;

  void on_press() override;
  void on_release() override;
  void on_disable() override { pressed_ = false; }

 protected:
  void on_attached() override;

 private:
  bool pressed_ = false;
};

/// Makes `object` a button of `size` with a rectangle image of `color` on a child named "Image"
/// and, when `text` is not empty, a label on a child named "Label" (font size `text_size`, white).
Button& add_button(GameObject& object, Vec2 size, Color color, std::function<void()> on_click,
                   std::string text = {}, float text_size = 28);

}  // namespace engine
