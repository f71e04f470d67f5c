#pragma once
// The "+k" shown where the blade touches its k-th fruit of a shot: rises at once, shrinks away from
// 1.1 s and is gone 1.65 s after its creation.

#include <cstdint>

#include "core/FloatingText.h"

class flyingScore : public FloatingText {
 public:
  /// Text "+" followed by `collcount`.
  void SetText(std::int32_t collcount);
  void awake() override;
};
