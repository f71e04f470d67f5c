#pragma once
// The seven backgrounds behind the levels, in the world behind everything else, all hidden.

#include <vector>

#include "engine/scene/ref.h"

namespace engine {
class GameObject;
}

namespace content {

/// Builds the seven backgrounds under `parent` (each hidden) and returns them in order.
std::vector<engine::ObjectRef> build_backgrounds(engine::GameObject& parent);

}  // namespace content
