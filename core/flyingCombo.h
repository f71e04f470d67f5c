#pragma once
// "Combo Xn" after a scoring shot of two or more fruits: rises at once, shrinks away from 1.1 s and
// is gone 1.9 s after its creation.

#include <cstdint>

#include "core/FloatingText.h"

class flyingCombo : public FloatingText {
 public:
  /// Text "Combo X" followed by `collcount`.
  void SetText(std::int32_t collcount);
  void awake() override;
};
