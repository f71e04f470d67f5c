#pragma once
// Presses on UI: the source of press targets (engine/pointer.h) that finds the front-most shown,
// enabled button under the pointer. It joins the world's pointer routing at priority 100, before
// world colliders (priority 0), the first time a button joins a live object. It lives as long as
// the world, as the pointer routing does.

#include "engine/pointer.h"
#include "engine/system.h"

namespace engine {

class UiInput : public System, public PressTargetSource {
 public:
  static constexpr int priority = 100;

  explicit UiInput(World& world);
  GameObject* press_target(Vec2 px) override;
};

}  // namespace engine
