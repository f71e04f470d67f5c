#pragma once
// Behaviours: the game's classes attached to scene objects, which the engine calls at fixed
// moments of each frame. The frame runs, in this order:
//   1. input sampled
//   2. fixed physics steps (0.02 s each, as many as the game time allows), with trigger
//      contact begin/end delivered after each step
//   3. press/release of the pointer
//   4. start() of behaviours that have not started
//   5. update()
//   6. timed routines whose wait is over are resumed, in the order they were started
//   7. the tween facility's frame
//   8. late_update()
//   9. deferred destruction (on_disable, on_destroy, then the objects are freed)
//  10. the preference store's writes of the frame are committed to storage, all together
// Rendering happens outside the frame step.

#include <string>

#include "engine/routine/routine.h"
#include "engine/scene/component.h"

namespace engine {

class Collider;

class Behaviour : public Component {
 public:
  /// Called once when the behaviour's object is first shown: at instantiation (after the whole
  /// template is built), at add_component on a shown object, or at the first show.
  virtual void awake() {}
  /// Called each time the behaviour becomes active (after awake, and at every later show).
  virtual void on_enable() {}
  /// Called each time it stops being active: hidden, disabled or destroyed. Its routines end.
  virtual void on_disable() {}
  /// Called before its first update(), in the start phase of the next frame.
  virtual void start() {}
  virtual void update() {}
  virtual void late_update() {}
  /// A trigger contact with `other` began or ended (after the physics step that found it).
  virtual void on_trigger_enter(Collider& /*other*/) {}
  virtual void on_trigger_exit(Collider& /*other*/) {}
  /// The pointer went down over this object's collider; and that same press was released, wherever.
  virtual void on_press() {}
  virtual void on_release() {}
  /// Called once when the object is destroyed, at the end of the frame that asked for it.
  virtual void on_destroy() {}

  /// Hands a routine to the engine. Its first step has already run inside the call that made it.
  void start_routine(Routine routine);
  /// Ends every routine of this behaviour. Asked from inside one of them, it takes effect when that
  /// routine next suspends.
  void stop_all_routines();

 protected:
  void on_activation_changed(bool active) override;

 private:
  friend class World;
  friend class GameObject;
  bool awoken_ = false;
  bool started_ = false;
  bool enable_called_ = false;
};

}  // namespace engine
