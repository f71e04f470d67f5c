#pragma once
// A part attached to a scene object: a behaviour, a collider, a renderer, a sound source...
// Components live and die with their object; the object owns them.

namespace engine {

class GameObject;
class Transform;
class World;

class Component {
 public:
  virtual ~Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  GameObject& game_object() const { return *owner_; }
  Transform& transform() const;
  World& world() const;

  /// A disabled component takes no part in the frame (no updates, no contacts, not drawn).
  bool enabled() const { return enabled_; }
  void set_enabled(bool on);
  /// Enabled and its object shown.
  bool active_and_enabled() const;

 protected:
  Component() = default;

  // Engine-side hooks, for components of the engine's own layers.
  /// The component has joined a live object (after the whole template is built).
  virtual void on_attached() {}
  /// `active_and_enabled()` has changed.
  virtual void on_activation_changed(bool /*active*/) {}
  /// The object is being destroyed; the component is freed right after.
  virtual void on_detaching() {}

 private:
  friend class GameObject;
  friend class World;
  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool was_active_ = false;  // last state reported to on_activation_changed
  bool attached_ = false;
};

}  // namespace engine
