/*
 * Starts both inherited routines together at creation; the text is set separately.
 */
#include "core/flyingCombo.h"

#include <string>

void flyingCombo::SetText(std::int32_t collcount) {
  if (TMP) TMP->text = "Combo X" + std::to_string(collcount);
}

void flyingCombo::awake() {
  start_routine(getUpRoutine(0));
  start_routine(FadeAndDestroyRoutine(1.1, 0.8f));
}
