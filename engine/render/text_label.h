#pragma once
// A line (or lines, split at '\n') of text drawn at its object, following the object's world
// transform. Under the camera it is a text in the world (floating scores, combo texts); on a canvas
// it is a screen text (level, coins, button labels). Its material colour tints it, alpha included.

#include <string>

#include "engine/render/graphic.h"

namespace engine {

enum class TextAlign { left, center, right };

/// A copy of the text drawn under it, shifted, in one colour. Part of the label, drawn from the
/// label's own string, so the two always say the same thing.
struct TextShadow {
  /// Shift from the text, in the label's local units (y up).
  Vec2 offset{};
  /// Its alpha is multiplied by the label's alpha, so the shadow fades with its text. Alpha 0: none.
  Color color{0, 0, 0, 0};
};

/// A rim all round the glyphs, in one colour, drawn under the text and over its shadow, from the
/// label's own string: a text that reads on light and dark ground alike.
struct TextOutline {
  /// How far the rim reaches past the glyphs, in the label's local units. 0: none.
  float width = 0;
  /// Its alpha is multiplied by the label's alpha, as the shadow's is.
  Color color{0, 0, 0, 0};
};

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
  /// None unless set.
  TextShadow shadow;
  /// None unless set.
  TextOutline outline;
};

}  // namespace engine
