/*
 * Maintains the object tree and turns shown flags into component activation hooks. Showing,
 * re-parenting and attaching to a live object lead to refresh_activation, which works from the
 * parent's state downwards and compares each component with its was_active_. Until live_ is set,
 * attaching only stores the component and registers behaviours with the world.
 */
#include "engine/scene/game_object.h"

#include <algorithm>
#include <cassert>

#include "engine/behaviour.h"
#include "engine/scene/world.h"

namespace engine {

GameObject::GameObject(World& world, ObjectId id, std::string name)
    : world_(&world), id_(id), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::set_active(bool shown) {
  if (active_self_ == shown) return;
  active_self_ = shown;
  refresh_activation();
}

void GameObject::set_parent(GameObject* parent, bool keep_world) {
  if (parent == parent_) return;
  for (GameObject* p = parent; p; p = p->parent_) {
    assert(p != this && "an object cannot become a child of itself or of its own children");
  }
  // Read before the links change, since both are composed through the old parent.
  Vec3 pos = transform_.position();
  double rot = transform_.rotation();
  if (parent_) std::erase(parent_->children_, this);
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  transform_.world_changed();
  ++world_->reparent_count_;
  // Local scale is left alone, so world size may change. A world turn of 120 under a parent at 90
  // becomes local 30.
  if (keep_world) {
    transform_.set_position(pos);
    transform_.set_rotation(rot);
  }
  refresh_activation();
}

GameObject* GameObject::child(std::string_view name) const {
  for (GameObject* c : children_) {
    if (c->name_ == name) return c;
  }
  return nullptr;
}

GameObject* GameObject::find_in_subtree(std::string_view name) {
  if (name_ == name) return this;
  for (GameObject* c : children_) {
    if (GameObject* g = c->find_in_subtree(name)) return g;
  }
  return nullptr;
}

void GameObject::attach(std::unique_ptr<Component> c) {
  Component& ref = *c;
  ref.owner_ = this;
  components_.push_back(std::move(c));
  if (auto* b = dynamic_cast<Behaviour*>(&ref)) world_->behaviour_added(*b);
  if (live_) {
    ref.attached_ = true;
    ref.on_attached();
    refresh_activation();
  }
}

void GameObject::refresh_activation() {
  // Uses the parent's stored result, so a parent must be refreshed before its children.
  const bool now = active_self_ && (!parent_ || parent_->active_in_hierarchy_);
  const bool changed = now != active_in_hierarchy_;
  active_in_hierarchy_ = now;
  if (live_ && !destroy_pending_) {
    // Index loop: a hook may add components to this object.
    for (std::size_t i = 0; i < components_.size(); ++i) {
      Component& c = *components_[i];
      if (!c.attached_) continue;
      bool act = c.enabled_ && active_in_hierarchy_;
      if (act == c.was_active_) continue;
      if (act) {
        if (auto* b = dynamic_cast<Behaviour*>(&c); b && !b->awoken_) {
          // Set before the call, so a refresh nested in awake cannot run it twice.
          b->awoken_ = true;
          b->awake();
          if (!(c.enabled_ && active_in_hierarchy_)) continue;  // awake hid or disabled it
          if (c.was_active_) continue;                          // awake showed it already
        }
      }
      // Recorded before the hook, so a nested refresh does not report the same state again.
      c.was_active_ = act;
      c.on_activation_changed(act);
    }
  }
  for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->refresh_activation();
  // Comes after the recursion, so the world hears of changed descendants first.
  if (changed && live_) world_->activation_changed(*this);
}

}  // namespace engine
