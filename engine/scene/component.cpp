/*
 * Reaches the transform and world through the owning object, and routes enable changes into that
 * object's activation pass.
 */
#include "engine/scene/component.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace engine {

Transform& Component::transform() const { return owner_->transform(); }
World& Component::world() const { return owner_->world(); }

bool Component::active_and_enabled() const { return enabled_ && owner_ && owner_->active_in_hierarchy(); }

void Component::set_enabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  // Without an owner only the flag is stored.
  if (owner_) owner_->refresh_activation();
}

}  // namespace engine
