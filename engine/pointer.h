#pragma once
// Press and release routing. When the pointer goes down, the front-most target under it is pressed:
// the sources are asked in order of priority (screen-space UI before world colliders), and the first
// that reports a hit wins. Every behaviour of the pressed object gets on_press(); when the same press
// is released, wherever the pointer is then, the same object's behaviours get on_release().

#include <vector>

#include "engine/math.h"
#include "engine/scene/ref.h"
#include "engine/system.h"

namespace engine {

/// Something that can say which object lies under a screen point (UI, physics colliders...).
class PressTargetSource {
 public:
  virtual ~PressTargetSource() = default;
  /// The front-most object under screen pixel `px` that takes presses, or null.
  virtual GameObject* press_target(Vec2 px) = 0;
};

class Pointer : public System {
 public:
  explicit Pointer(World& world) : System(world) {}

  /// Adds a source; higher priority is asked first (UI uses 100, world colliders 0).
  void add_source(PressTargetSource& source, int priority);
  void remove_source(PressTargetSource& source);

  /// The object pressed by the press in progress, or none.
  ObjectRef pressed() const { return pressed_; }

  void pointer_phase() override;

 private:
  struct Entry {
    PressTargetSource* source;
    int priority;
  };
  std::vector<Entry> sources_;
  ObjectRef pressed_;
};

}  // namespace engine
