/*
 * Turns the pointer's down and up edges into on_press and on_release calls, with pressed_ carrying
 * the target between them. The down edge is handled first, so when one phase sees both, the object
 * just pressed also gets the release.
 */
#include "engine/pointer.h"

#include <algorithm>

#include "engine/behaviour.h"
#include "engine/scene/world.h"

namespace engine {

namespace {
template <class F>
void for_each_behaviour(GameObject& g, F&& f) {
  for (auto* b : g.get_components<Behaviour>()) {
    if (b->active_and_enabled()) f(*b);
  }
}
}  // namespace

void Pointer::add_source(PressTargetSource& source, int priority) {
  sources_.push_back({&source, priority});
  // Stable, so sources of equal priority are asked in the order they were added.
  std::stable_sort(sources_.begin(), sources_.end(),
                   [](const Entry& a, const Entry& b) { return a.priority > b.priority; });
}

void Pointer::remove_source(PressTargetSource& source) {
  std::erase_if(sources_, [&](const Entry& e) { return e.source == &source; });
}

void Pointer::pointer_phase() {
  Input& in = world().input();
  if (in.pointer_went_down()) {
    pressed_ = {};
    for (std::size_t i = 0; i < sources_.size(); ++i) {
      if (GameObject* g = sources_[i].source->press_target(in.pointer())) {
        pressed_ = g;
        for_each_behaviour(*g, [](Behaviour& b) { b.on_press(); });
        break;
      }
    }
  }
  if (in.pointer_went_up()) {
    // Cleared before the callbacks run, so pressed() is already empty inside on_release; a press
    // that hit nothing leaves no target here.
    ObjectRef target = std::exchange(pressed_, {});
    if (GameObject* g = target.get()) for_each_behaviour(*g, [](Behaviour& b) { b.on_release(); });
  }
}

}  // namespace engine
