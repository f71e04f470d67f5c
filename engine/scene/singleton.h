#pragma once
// Generic base of the behaviour classes of which a run has exactly one live instance.
// `i()` returns the live instance: the one found in the scene, or a new one on a new object named
// "(singleton) " + the class name that survives scene loads. Once any instance of T has been
// destroyed, `i()` returns null for T for the rest of the run.
//
// The one rule for a caller: a step that needs the instance is skipped when there is none. That
// happens only at the end of a run, when the engine destroys every object; `with_i()` is that rule.

#include <functional>
#include <mutex>
#include <string>
#include <utility>

#include "engine/behaviour.h"
#include "engine/scene/world.h"
#include "engine/type_name.h"

namespace engine {

template <class T>
class Singleton : public Behaviour {
 public:
  /// The one live instance of T, or null once an instance of T has been destroyed.
  static T* i() {
    State& s = state();
    if (s.applicationIsQuitting) return nullptr;
    // Recursive, as a monitor is: a T whose awake asks for i() finds itself instead of deadlocking.
    std::lock_guard<std::recursive_mutex> guard(s._lock);
    if (!s._instance) {
      engine::World& world = engine::World::current();
      s._instance = world.find_first_of_type<T>();
      if (world.find_all_of_type<T>().size() < 2 && !s._instance) {
        engine::GameObject& go = world.create_object("");
        T& created = go.add_component<T>();
        s._instance = &created;
        go.set_name("(singleton) " + std::string(engine::type_name<T>()));
        go.set_survives_scene_loads(true);
      }
    }
    return s._instance.get();
  }

  /// Runs `step` on the live instance, or skips it when `i()` returns null. `step` is a member
  /// function of T (`respawner::with_i(&respawner::Back)`) or a callable taking a T&.
  template <class Step>
  static void with_i(Step&& step) {
    if (T* instance = i()) std::invoke(std::forward<Step>(step), *instance);
  }

 protected:
  Singleton() = default;

  void on_detaching() override {
    state().applicationIsQuitting = true;
    engine::Behaviour::on_detaching();
  }

 private:
  // Kept per world: a world is one run of the game, and each test's world starts afresh.
  struct State {
    engine::Ref<T> _instance;
    std::recursive_mutex _lock;
    bool applicationIsQuitting = false;
  };
  static State& state() { return engine::World::current().per_run<State>(); }
};

}  // namespace engine
