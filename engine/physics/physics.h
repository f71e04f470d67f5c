#pragma once
// The 2D physics system: one Box2D world, stepped in fixed steps of 0.02 s of game time, as many per
// frame as the game time accumulated since the last step allows (the same tolerance as waits and
// tweens, see engine/clock.h: at 60 frames per second five steps fall in every six frames, always the
// same ones). Created with the first body or collider (or by world.system<Physics>()); it then also
// routes presses on world colliders (see collider_press_source.h).
//
// One fixed step, in this order:
//   1. bodies and colliders whose objects were moved by their transforms are placed there; colliders
//      whose shape, trigger flag or place on their body changed are rebuilt;
//   2. pending forces are applied (see Body::add_force);
//   3. the Box2D world advances 0.02 s in one or more substeps (below);
//   4. dynamic and kinematic bodies that moved write their pose back to their objects;
//   5. the trigger contacts that began and ended are delivered.
//
// Fast bodies and small triggers: Box2D gives triggers no continuous collision, so it sees a trigger
// only where a body is at the end of a substep. The step is therefore cut into n equal substeps,
// n = ceil(fastest dynamic body's distance this step / max_substep_travel), at most max_substeps.
// Rule: a body of length L (along its path) always meets a trigger of width D (along the same path)
// that lies on its path when L + D exceeds max_substep_travel (default 0.25 units), as long as the
// body moves less than max_substeps x max_substep_travel per step (default 4 units, 200 units/s).
// Box2D also caps a body at 2 units per substep; substepping lifts that cap too.
//
// Sleeping is off: a resting body still meets a trigger moved onto it.
//
// Colliders without a body above them only ever meet dynamic bodies' fixtures. While none of those
// comes near (its fixtures plus the distance it can travel in the step, with a margin of
// park_margin, see below), such a collider is left out of Box2D's broad phase, where placing it
// every step is most of a level's physics; it is placed again, at the pose of the step, before it
// could touch one. Contacts begin and end in the same steps as if it had been placed all along.

#include <box2d/box2d.h>

#include <compare>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/math.h"
#include "engine/physics/collider_press_source.h"
#include "engine/scene/transform.h"
#include "engine/system.h"

namespace engine {

class Body;
class Collider;

class Physics : public System {
 public:
  /// Seconds of game time per fixed step.
  static constexpr double fixed_step = 0.02;

  explicit Physics(World& world);
  ~Physics() override;

  Vec2 gravity() const;
  /// World gravity in units per second squared; default (0, -9.81).
  void set_gravity(Vec2 g);

  float max_substep_travel() const { return max_substep_travel_; }
  /// Longest distance a dynamic body may move in one substep (units, above zero).
  void set_max_substep_travel(float units);
  int max_substeps() const { return max_substeps_; }
  /// Most substeps per fixed step (1 turns substepping off).
  void set_max_substeps(int n);

  /// Fixed steps run since the system was created, and substeps of the last one.
  std::uint64_t steps() const { return steps_; }
  int last_substeps() const { return last_substeps_; }

  /// Active colliders (enabled, on shown objects), in creation order.
  std::vector<Collider*> active_colliders() const;

  void physics_phase(double dt) override;

 private:
  friend class Body;
  friend class Collider;
  friend class ContactRecorder;

  struct PairKey {
    std::uint32_t a, b;  // collider serials, a < b
    friend auto operator<=>(PairKey, PairKey) = default;
  };
  struct PairHash {
    std::size_t operator()(PairKey k) const noexcept { return (static_cast<std::size_t>(k.a) << 32) ^ k.b; }
  };
  struct Event {
    bool begin;
    PairKey pair;
  };

  // Components report here.
  void add_body(Body& b);
  void body_activation(Body& b, bool active);
  void remove_body(Body& b);
  void body_changed(Body& b);  // type, damping, mass...: pushes the properties to Box2D
  void add_collider(Collider& c);
  void collider_activation(Collider& c, bool active);
  void remove_collider(Collider& c);

  void fixed_step_once();
  /// What the dynamic bodies with fixtures can reach in the coming step: one box each.
  void gather_reaches();
  /// Places a collider of its own static body, or parks it while nothing can reach it.
  void place_own(Collider& c);
  /// The body on `g` or on its nearest ancestor that has one.
  Body* body_above(const GameObject& g) const;
  /// Colliders below `top` (all, when null) look for their body again.
  void rebind_colliders(const GameObject* top);
  void sync_body(Body& b);
  void sync_collider(Collider& c);
  /// The inverse of the pose frame (x, y, deg), remembered on the collider while the pose stays.
  const Affine& pose_inverse(Collider& c, double x, double y, double deg);
  void rebuild_fixtures(Collider& c, bool keep_contacts);
  void destroy_fixtures(Collider& c);
  void apply_mass(Body& b);
  int substeps_for_step() const;
  /// Whether a Step could do anything: integrate a dynamic or kinematic body, or find the pairs of
  /// fixtures that were placed in the broad phase. Without either (a level run without the blade,
  /// every collider parked) Steps are left out: their profile timers, a dozen clock reads each,
  /// were most of such a frame and a third of the test suite's time.
  bool box2d_has_work() const;
  void write_back(Body& b);

  // Contacts (ContactRecorder calls these from inside Box2D).
  void contact_began(b2Contact* c);
  void contact_ended(b2Contact* c);
  void touched(std::uint32_t serial, int change);  // a counted contact of the collider began (+1) or ended
  void settle_limbo();
  void end_contacts_of(Collider& c);
  void deliver(bool skip_dying);
  void deliver_one(const Event& e, bool skip_dying);

  b2World b2world_;
  std::unique_ptr<b2ContactListener> listener_;
  ColliderPressSource press_source_;
  double accumulated_ = 0;
  float max_substep_travel_ = 0.25f;
  int max_substeps_ = 16;
  std::uint64_t steps_ = 0;
  int last_substeps_ = 0;
  std::vector<b2AABB> reaches_;  // of this step, see gather_reaches
  bool reaches_known_ = false;   // false: a body's fixtures change this step, so nothing is parked

  std::vector<Body*> bodies_;
  std::vector<Collider*> colliders_;  // creation order
  std::unordered_map<std::uint32_t, Collider*> by_serial_;
  std::uint32_t next_serial_ = 1;
  std::uint64_t seen_reparents_ = 0;
  std::unordered_map<const GameObject*, Body*> body_on_;  // the body of each object that has one

  std::unordered_map<PairKey, int, PairHash> pairs_;  // touching fixture contacts per collider pair
  std::unordered_set<b2Contact*> counted_;            // fixture contacts counted in pairs_
  // Pairs whose last fixture contact ended while a collider was being rebuilt: they end for real only
  // if no fixture of the rebuilt collider touches again in the next step.
  std::unordered_set<PairKey, PairHash> limbo_;
  bool rebuilding_ = false;
  std::vector<Event> events_;
  std::size_t deliver_pos_ = 0;  // events_ before this one have been delivered
  bool delivering_ = false;
};

}  // namespace engine
