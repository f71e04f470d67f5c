/*
 * Connects a behaviour to the world's routine system and turns activation changes into enable and
 * disable callbacks.
 */
#include "engine/behaviour.h"

#include "engine/scene/world.h"

namespace engine {

void Behaviour::start_routine(Routine routine) {
  if (!active_and_enabled()) {
    world().log().debug("routine not started: its behaviour is not active");
    return;  // the Routine frees the frame
  }
  world().routines().start(*this, std::move(routine));
}

void Behaviour::stop_all_routines() { world().routines().stop_all(*this); }

void Behaviour::on_activation_changed(bool active) {
  if (active) {
    enable_called_ = true;
    on_enable();
  } else {
    enable_called_ = false;
    on_disable();
    // Comes after on_disable(), so the routines are still registered while that callback runs.
    stop_all_routines();
  }
}

}  // namespace engine
