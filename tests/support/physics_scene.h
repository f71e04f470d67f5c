#pragma once
// Small physics scenes for tests: a behaviour that records trigger contacts, and builders for
// sensors and flying bodies.

#include <string>
#include <typeinfo>
#include <vector>

#include "engine/behaviour.h"
#include "engine/physics/body.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/world.h"

namespace test {

/// Records every trigger begin and end its object receives.
struct TriggerLog : engine::Behaviour {
  struct Entry {
    bool enter;
    std::string other;           // name of the other collider's object
    const std::type_info* type;  // exact type of the other collider
    engine::Collider* collider;
  };
  std::vector<Entry> entries;

  void on_trigger_enter(engine::Collider& other) override {
    entries.push_back({true, other.game_object().name(), &typeid(other), &other});
  }
  void on_trigger_exit(engine::Collider& other) override {
    entries.push_back({false, other.game_object().name(), &typeid(other), &other});
  }

  int enters() const { return count(true); }
  int exits() const { return count(false); }
  /// "+a -a" style summary of the entries, in order.
  std::string story() const {
    std::string s;
    for (const Entry& e : entries) s += (s.empty() ? "" : " ") + std::string(e.enter ? "+" : "-") + e.other;
    return s;
  }

 private:
  int count(bool enter) const {
    int n = 0;
    for (const Entry& e : entries) n += e.enter == enter;
    return n;
  }
};

/// A world with no gravity, so bodies fly straight.
inline engine::Physics& physics_without_gravity(engine::World& world) {
  auto& p = world.system<engine::Physics>();
  p.set_gravity({0, 0});
  return p;
}

/// A trigger circle of `radius` at `pos` with no body (it gets a static one of its own).
inline engine::GameObject& sensor(engine::World& world, const std::string& name, engine::Vec3 pos,
                                  float radius, engine::GameObject* parent = nullptr) {
  auto& g = world.create_object(name, parent);
  g.transform().set_position(pos);
  g.add_component<TriggerLog>();
  auto& c = g.add_component<engine::CircleCollider>();
  c.set_radius(radius);
  c.set_trigger(true);
  return g;
}

/// A dynamic body with a (solid) collider of type C, flying at `velocity`.
template <class C = engine::CircleCollider>
inline C& flyer(engine::World& world, const std::string& name, engine::Vec3 pos, engine::Vec2 velocity = {}) {
  auto& g = world.create_object(name);
  g.transform().set_position(pos);
  g.add_component<TriggerLog>();
  auto& b = g.add_component<engine::Body>();
  b.set_velocity(velocity);
  return g.add_component<C>();
}

inline TriggerLog& log_of(engine::GameObject& g) { return *g.get_component<TriggerLog>(); }
inline TriggerLog& log_of(engine::Component& c) { return log_of(c.game_object()); }

}  // namespace test
