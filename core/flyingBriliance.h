#pragma once
// The word of praise after a scoring shot of four or more fruits: grows in from nothing in 0.45 s,
// stands until 1.5 s, then rises; shrinks away from 1.75 s and is gone 2.75 s after its creation.

#include <cstdint>

#include "core/FloatingText.h"

class flyingBriliance : public FloatingText {
 public:
  /// The praise for `collcount` hits: 4 "Great!", 5 "Wonderful", 6 "Impressive", 7 "Brilliant",
  /// 8 "Excellent", 9 or more "Perfect"; below 4 the label keeps its template text.
  void SetText(std::int32_t collcount);
  void awake() override;
};
