#pragma once
// The test fruits and bombs apply to a contact: only the flying blade's body collider counts, that
// is a collider of the exact type CapsuleCollider (no other shape, nothing derived from it) on an
// object tagged "knife". The tag is tested first.

#include <typeinfo>

#include "engine/physics/capsule_collider.h"
#include "engine/scene/game_object.h"

inline bool is_blade_body(const engine::Collider& other) {
  return other.game_object().compare_tag("knife") && typeid(other) == typeid(engine::CapsuleCollider);
}
