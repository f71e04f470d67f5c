#pragma once
// A line (or lines, split at '\n') of text drawn at its object, following the object's world
// transform. Under the camera it is a text in the world (floating scores, combo texts); on a canvas
// it is a screen text (level, coins, button labels). Its material colour tints it, alpha included.

#include <string>

#include "engine/render/graphic.h"

namespace engine {

enum class TextAlign { left, center, right };

class TextLabel : public Graphic {
 public:
  explicit TextLabel(std::string text = {}, float size = 0.5f, Color color = {})
      : Graphic(color), text(std::move(text)), size(size) {}

  std::string text;
  /// Font size (the em height) in the object's local units.
  float size;
  bool bold = false;
  /// Where the object's origin sits on the line: at its left end, centre or right end. The text is
  /// centred vertically on the origin.
  TextAlign align = TextAlign::center;
};

}  // namespace engine
