#pragma once
// A scene object: a name, a tag, shown or hidden, a place in the parent hierarchy, a transform and
// its components. Objects are made and destroyed through the World, which owns them.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object_id.h"
#include "engine/scene/transform.h"

namespace engine {

class World;
class Behaviour;

class GameObject {
 public:
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject();

  ObjectId id() const { return id_; }
  World& world() const { return *world_; }

  const std::string& name() const { return name_; }
  void set_name(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void set_tag(std::string tag) { tag_ = std::move(tag); }
  bool compare_tag(std::string_view tag) const { return tag_ == tag; }

  /// Shown or hidden by its own flag; shown in the hierarchy only when every parent is shown too.
  bool active_self() const { return active_self_; }
  bool active_in_hierarchy() const { return active_in_hierarchy_; }
  void set_active(bool shown);

  GameObject* parent() const { return parent_; }
  /// Re-parents the object; with keep_world the world position and rotation stay as they were.
  void set_parent(GameObject* parent, bool keep_world = true);
  const std::vector<GameObject*>& children() const { return children_; }
  /// First child (direct) with this name, or null.
  GameObject* child(std::string_view name) const;
  /// First object with this name in the subtree (this object included), or null.
  GameObject* find_in_subtree(std::string_view name);

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  /// Adds a component. On a live, shown object a behaviour's awake and on_enable run inside the call.
  template <class T, class... Args>
  T& add_component(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *c;
    attach(std::move(c));
    return ref;
  }
  template <class T>
  T* get_component() const {
    for (auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> get_components() const {
    std::vector<T*> out;
    for (auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    return out;
  }
  /// First component of type T on this object or below it (depth first), hidden objects included.
  template <class T>
  T* get_component_in_children() const {
    if (T* t = get_component<T>()) return t;
    for (GameObject* ch : children_) {
      if (T* t = ch->get_component_in_children<T>()) return t;
    }
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  /// Asked to be destroyed; still exists until the end of the frame.
  bool destroy_pending() const { return destroy_pending_; }

  /// Kept when the scene is unloaded.
  bool survives_scene_loads() const { return persistent_; }
  void set_survives_scene_loads(bool keep) { persistent_ = keep; }

 private:
  friend class World;
  friend class Component;
  GameObject(World& world, ObjectId id, std::string name);
  void attach(std::unique_ptr<Component> c);
  void refresh_activation();  // recomputes active_in_hierarchy here and below; fires hooks

  World* world_;
  ObjectId id_;
  std::string name_;
  std::string tag_ = "Untagged";
  bool active_self_ = true;
  bool active_in_hierarchy_ = true;
  bool live_ = false;  // set once building is over; hooks fire only on live objects
  bool destroy_pending_ = false;
  bool freeing_ = false;  // in the batch the world frees now
  bool persistent_ = false;
  GameObject* parent_ = nullptr;
  std::vector<GameObject*> children_;
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine
