/*
 * Picks the word from a table and leaves the motion to two inherited routines.
 */
#include "core/flyingBriliance.h"

#include "core/TweenExtensions.h"
#include "engine/scene/game_object.h"

void flyingBriliance::SetText(std::int32_t collcount) {
  if (!TMP || collcount < 4) return;
  static constexpr const char* words[] = {"Great!",    "Wonderful", "Impressive",
                                          "Brilliant", "Excellent", "Perfect"};
  // A count of 4 gives index 0 and 8 gives 4; from 9 on the index stays at 5, the last word.
  TMP->text = words[collcount >= 9 ? 5 : collcount - 4];
}

void flyingBriliance::awake() {
  TweenExtensions::ScaleFrom(game_object(), {0, 0, 0}, 0.45f, 0, EaseType::easeInCubic);
  start_routine(getUpRoutine(1.5));
  start_routine(FadeAndDestroyRoutine(1.75, 1.0f));
}
