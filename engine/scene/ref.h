#pragma once
// Handles to scene objects and their components that know when their object is gone. A behaviour's
// reference to another object, set by the scene content, is one of these: once the object has been
// destroyed (at the end of the frame that asked for it) the handle reads as none.

#include <cassert>

#include "engine/scene/object_id.h"

namespace engine {

class GameObject;
class Transform;

/// The object of `id` in the current world, or null when it is gone.
GameObject* resolve(ObjectId id);

class ObjectRef {
 public:
  ObjectRef() = default;
  ObjectRef(GameObject* go);  // NOLINT: a pointer converts to a handle
  ObjectRef(GameObject& go);  // NOLINT

  GameObject* get() const { return id_.is_null() ? nullptr : resolve(id_); }
  explicit operator bool() const { return get() != nullptr; }
  GameObject* operator->() const {
    GameObject* g = get();
    assert(g && "this object reference is none (never set, or its object was destroyed); test it first");
    return g;
  }
  GameObject& operator*() const { return *operator->(); }
  ObjectId id() const { return id_; }
  friend bool operator==(const ObjectRef&, const ObjectRef&) = default;

 private:
  ObjectId id_;
};

/// Shows or hides the object of `o`; nothing when the handle is none (a screen's optional parts).
void set_active(const ObjectRef& o, bool active);

/// A handle to a component of type T on some object.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T* c);              // NOLINT
  Ref(T& c) : Ref(&c) {}  // NOLINT

  T* get() const { return (ptr_ && resolve(id_)) ? ptr_ : nullptr; }
  explicit operator bool() const { return get() != nullptr; }
  T* operator->() const {
    T* t = get();
    assert(t && "this component reference is none (never set, or its object was destroyed); test it first");
    return t;
  }
  T& operator*() const { return *operator->(); }
  ObjectRef object() const { return ptr_ ? ObjectRef(resolve(id_)) : ObjectRef(); }

 private:
  ObjectId id_;
  T* ptr_ = nullptr;
};

}  // namespace engine
