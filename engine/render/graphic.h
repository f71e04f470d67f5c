#pragma once
// What every drawn component shares: its own material (a colour with alpha) and a sorting order.
//
// Each renderer owns its material: changing one object's colour never changes another's, even when
// both came from the same template. Drawing order: world-space graphics first, by sorting order
// (lower first) and, within one order, in hierarchy order (a parent before its children, earlier
// siblings before later ones); then each canvas (engine/render/canvas.h) on top, the same way.

#include "engine/math.h"
#include "engine/scene/component.h"

namespace engine {

struct Material {
  /// Multiplies the shape or the text; alpha 0 is invisible, 1 opaque.
  Color color{1, 1, 1, 1};
};

class Graphic : public Component {
 public:
  /// This graphic's own material.
  Material& material() { return material_; }
  const Material& material() const { return material_; }
  Color color() const { return material_.color; }
  void set_color(Color c) { material_.color = c; }

  /// Higher orders are drawn over lower ones.
  int sorting_order = 0;

 protected:
  explicit Graphic(Color color = {}) { material_.color = color; }

 private:
  Material material_;
};

}  // namespace engine
