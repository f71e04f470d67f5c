#pragma once
// When each tween of a level's tables runs, on the time line of its routine's waits: for reading
// off which tweens of one object follow or meet one another, without running the tween facility.

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "levels/level_script.h"

struct TweenSpan {
  double start;  // the request's time plus its delay
  double end;    // start plus its time
  std::string step;
};

/// Per (object, "turn" or "move"), the spans of its tweens over `cycles` cycles of every running
/// routine (openings first), in the order they are requested.
inline std::map<std::pair<std::string, std::string>, std::vector<TweenSpan>> tween_spans(const LevelScript& s,
                                                                                         int cycles) {
  std::map<std::pair<std::string, std::string>, std::vector<TweenSpan>> spans;
  for (const RoutineTable* r : s.running_routines()) {
    double t = 0;
    auto play = [&](const steps::Steps& run) {
      for (const steps::Step& st : run.list()) {
        for (int k = 0; k < st.repeat; ++k) {
          for (const steps::Tween& tw : st.tweens) {
            const double begin = t + tw.delay.value;
            const char* kind = tw.call == steps::Call::RotateAdd ? "turn" : "move";
            spans[{tw.object, kind}].push_back({begin, begin + tw.time.value, st.label});
          }
          t += st.wait.value;
        }
      }
    };
    play(r->opening);
    for (int c = 0; c < cycles; ++c) play(r->cycle_for(s.flag()));
  }
  return spans;
}
