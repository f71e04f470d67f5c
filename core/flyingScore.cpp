/*
 * Writes the label on request, while the motion starts by itself at creation.
 */
#include "core/flyingScore.h"

#include <string>

void flyingScore::SetText(std::int32_t collcount) {
  if (TMP) TMP->text = "+" + std::to_string(collcount);
}

void flyingScore::awake() {
  start_routine(getUpRoutine(0));
  start_routine(FadeAndDestroyRoutine(1.1, 0.55f));
}
