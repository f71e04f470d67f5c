#pragma once
// What the three floating texts (flyingScore, flyingCombo, flyingBriliance) share: the label, the
// rise and the shrink-and-removal. Each text starts both routines when it is created, with its own
// timings.

#include "engine/behaviour.h"
#include "engine/render/text_label.h"
#include "engine/routine/routine.h"
#include "engine/scene/ref.h"

class FloatingText : public engine::Behaviour {
 public:
  /// The text label on the same object (set in the template).
  engine::Ref<engine::TextLabel> TMP;

 protected:
  /// After `delay` seconds, moves the object 0.015 units along its own up axis each frame (a fixed
  /// distance per frame) for as long as less than 3 s have passed since the rise began.
  engine::Routine getUpRoutine(double delay);
  /// Waits `hold` seconds, shrinks the object to nothing in `shrink` seconds (easeInCubic), and
  /// destroys it.
  engine::Routine FadeAndDestroyRoutine(double hold, float shrink);
};
