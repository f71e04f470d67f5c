#include "engine/input.h"

namespace engine {

void Input::sample() {
  went_down_ = went_up_ = false;
  keys_down_.clear();
  while (!queue_.empty()) {
    const Event e = queue_.front();
    // A second change of the button within one frame waits for the next frame.
    if ((e.kind == Event::down || e.kind == Event::up) && (went_down_ || went_up_)) break;
    queue_.pop_front();
    switch (e.kind) {
      case Event::down:
        pointer_ = e.pos;
        if (!held_) went_down_ = true;
        held_ = true;
        break;
      case Event::move: pointer_ = e.pos; break;
      case Event::up:
        pointer_ = e.pos;
        if (held_) went_up_ = true;
        held_ = false;
        break;
      case Event::key_down: keys_down_.insert(e.key); break;
    }
  }
}

}  // namespace engine
