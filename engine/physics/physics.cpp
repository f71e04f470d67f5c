#include "engine/physics/physics.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>

#include "engine/behaviour.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/shape_set.h"
#include "engine/pointer.h"
#include "engine/scene/world.h"

namespace engine {

namespace {
constexpr int velocity_iterations = 8;
constexpr int position_iterations = 3;

/// Translation and rotation only: the frame of a body at that pose.
Affine pose_frame(double x, double y, double deg) {
  const double r = deg * deg_to_rad;
  Affine m;
  m.a = std::cos(r);
  m.b = std::sin(r);
  m.c = -m.b;
  m.d = m.a;
  m.tx = x;
  m.ty = y;
  return m;
}

// Frames computed through a turning parent pick up rounding noise every step; rebuilding fixtures
// for that would end and restart contacts for nothing.
bool same_frame(const Affine& m, const double (&f)[6]) {
  constexpr double eps = 1e-5;
  const double v[6] = {m.a, m.b, m.c, m.d, m.tx, m.ty};
  for (int i = 0; i < 6; ++i) {
    if (std::abs(v[i] - f[i]) > eps) return false;
  }
  return true;
}

b2BodyType to_b2(BodyType t) {
  switch (t) {
    case BodyType::Dynamic: return b2_dynamicBody;
    case BodyType::Kinematic: return b2_kinematicBody;
    case BodyType::Static: return b2_staticBody;
  }
  return b2_staticBody;
}

std::uint32_t serial_of(b2Fixture* f) { return static_cast<std::uint32_t>(f->GetUserData().pointer); }

// How far a parked collider's fixtures may come to a dynamic body's reach before it is placed again,
// and how far they must be for it to be parked (units): the gap keeps a collider at the edge from
// going in and out of the broad phase every step.
constexpr float unpark_margin = 0.5f;
constexpr float park_margin = 1.0f;

/// The most and the least a map's linear part stretches a length (its singular values).
struct Stretch {
  double most, least;
};
Stretch stretch_of(const Affine& m) {
  const double e = (m.a + m.d) / 2, f = (m.a - m.d) / 2, g = (m.b + m.c) / 2, h = (m.b - m.c) / 2;
  const double q = std::sqrt(e * e + h * h), r = std::sqrt(f * f + g * g);
  return {q + r, std::abs(q - r)};
}

/// The farthest point of the shapes from their frame's origin.
float farthest(const ShapeSet& shapes) {
  float r = 0;
  for (const b2CircleShape& c : shapes.circles) r = std::max(r, c.m_p.Length() + c.m_radius);
  for (const b2PolygonShape& p : shapes.polygons) {
    for (int i = 0; i < p.m_count; ++i) r = std::max(r, p.m_vertices[i].Length() + p.m_radius);
  }
  return r;
}

/// Distance from a point to a box (0 inside).
float distance_to(const b2AABB& box, float x, float y) {
  const float dx = std::max({box.lowerBound.x - x, 0.0f, x - box.upperBound.x});
  const float dy = std::max({box.lowerBound.y - y, 0.0f, y - box.upperBound.y});
  return std::sqrt(dx * dx + dy * dy);
}
}  // namespace

/// Box2D's contact callbacks run inside Step, where the world must not change: they only count.
class ContactRecorder : public b2ContactListener {
 public:
  explicit ContactRecorder(Physics& p) : physics_(p) {}
  void BeginContact(b2Contact* c) override { physics_.contact_began(c); }
  void EndContact(b2Contact* c) override { physics_.contact_ended(c); }

 private:
  Physics& physics_;
};

Physics::Physics(World& world) : System(world), b2world_(b2Vec2(0.0f, -9.81f)), press_source_(*this) {
  listener_ = std::make_unique<ContactRecorder>(*this);
  b2world_.SetContactListener(listener_.get());
  b2world_.SetAllowSleeping(false);
  // The Pointer is created first, so it is never used after this system is gone; and its source list
  // is only read while presses happen, which no longer do once the world shuts down.
  world.system<Pointer>().add_source(press_source_, 0);
}

Physics::~Physics() { b2world_.SetContactListener(nullptr); }

Vec2 Physics::gravity() const {
  b2Vec2 g = b2world_.GetGravity();
  return {g.x, g.y};
}

void Physics::set_gravity(Vec2 g) { b2world_.SetGravity({g.x, g.y}); }

void Physics::set_max_substep_travel(float units) {
  assert(units > 0 && "max_substep_travel must be above zero");
  max_substep_travel_ = units;
}

void Physics::set_max_substeps(int n) {
  assert(n >= 1 && "max_substeps must be at least 1");
  max_substeps_ = n;
}

std::vector<Collider*> Physics::active_colliders() const {
  std::vector<Collider*> out;
  for (Collider* c : colliders_) {
    if (c->active_) out.push_back(c);
  }
  return out;
}

// ---------------------------------------------------------------- bodies

void Physics::add_body(Body& b) {
  b2BodyDef def;
  def.type = to_b2(b.type_);
  const Vec3 p = b.transform().position();
  const double rot = b.transform().rotation();
  def.position = {p.x, p.y};
  def.angle = static_cast<float>(rot * deg_to_rad);
  def.linearVelocity = {b.velocity_.x, b.velocity_.y};
  def.angularVelocity = static_cast<float>(b.angular_velocity_ * deg_to_rad);
  def.linearDamping = b.linear_damping_;
  def.angularDamping = b.angular_damping_;
  def.gravityScale = b.gravity_scale_;
  def.fixedRotation = b.fixed_rotation_;
  def.allowSleep = false;
  def.enabled = false;  // enabled when its object is shown
  b.b2_ = b2world_.CreateBody(&def);
  b.synced_x_ = p.x;
  b.synced_y_ = p.y;
  b.synced_rot_ = rot;
  bodies_.push_back(&b);
  body_on_.emplace(&b.game_object(), &b);  // a second body on one object is not looked at
  apply_mass(b);
  rebind_colliders(&b.game_object());
}

void Physics::body_activation(Body& b, bool active) {
  b.active_ = active;
  if (!b.b2_) return;
  if (active) {
    sync_body(b);
    b.b2_->SetEnabled(true);
  } else {
    b.b2_->SetEnabled(false);  // ends its contacts
    deliver(b.game_object().destroy_pending());
  }
}

void Physics::remove_body(Body& b) {
  if (auto it = body_on_.find(&b.game_object()); it != body_on_.end() && it->second == &b) body_on_.erase(it);
  for (Collider* c : colliders_) {
    if (c->body_ != &b) continue;
    c->body_ = body_above(c->game_object());  // the next body up, if any
    c->dirty_ = true;
    if (c->b2_body_ == b.b2_) {
      c->fixtures_.clear();  // freed with the body below
      c->b2_body_ = nullptr;
    }
  }
  if (b.b2_) {
    b2world_.DestroyBody(b.b2_);
    b.b2_ = nullptr;
  }
  std::erase(bodies_, &b);
  deliver(true);
}

void Physics::body_changed(Body& b) {
  if (!b.b2_) return;
  b2Body& x = *b.b2_;
  if (x.GetType() != to_b2(b.type_)) x.SetType(to_b2(b.type_));  // ends contacts that no longer apply
  x.SetGravityScale(b.gravity_scale_);
  x.SetLinearDamping(b.linear_damping_);
  x.SetAngularDamping(b.angular_damping_);
  x.SetFixedRotation(b.fixed_rotation_);
  apply_mass(b);
  deliver(false);
}

void Physics::apply_mass(Body& b) {
  if (!b.b2_ || b.type_ != BodyType::Dynamic) return;
  // Box2D sums the areas of the fixtures (overlapping parts twice): keep its centre and the shape of
  // its inertia, and set the mass asked for.
  b.b2_->ResetMassData();
  b2MassData md;
  b.b2_->GetMassData(&md);
  const float c2 = b2Dot(md.center, md.center);
  float inertia_about_centre = md.I - md.mass * c2;
  if (md.mass > 0) inertia_about_centre *= b.mass_ / md.mass;
  md.mass = b.mass_;
  md.I = std::max(0.0f, inertia_about_centre) + b.mass_ * c2;
  b.b2_->SetMassData(&md);
}

void Physics::sync_body(Body& b) {
  const Vec3 p = b.transform().position();
  const double rot = b.transform().rotation();
  if (p.x == b.synced_x_ && p.y == b.synced_y_ && rot == b.synced_rot_) return;
  b.b2_->SetTransform({p.x, p.y}, static_cast<float>(rot * deg_to_rad));
  b.synced_x_ = p.x;
  b.synced_y_ = p.y;
  b.synced_rot_ = rot;
}

void Physics::write_back(Body& b) {
  const b2Vec2 p = b.b2_->GetPosition();
  const float a = b.b2_->GetAngle();
  Transform& t = b.transform();
  if (p.x != b.pre_x_ || p.y != b.pre_y_) t.set_position({p.x, p.y, t.position().z});
  if (a != b.pre_angle_) t.set_rotation(a / deg_to_rad);
  const Vec3 now = t.position();
  b.synced_x_ = now.x;
  b.synced_y_ = now.y;
  b.synced_rot_ = t.rotation();
}

// ---------------------------------------------------------------- colliders

const Affine& Physics::pose_inverse(Collider& c, double x, double y, double deg) {
  if (!c.pose_known_ || x != c.pose_x_ || y != c.pose_y_ || deg != c.pose_rot_) {
    const Affine r = pose_frame(x, y, deg).inverse();
    c.pose_inverse_ = r;
    c.pose_x_ = x;
    c.pose_y_ = y;
    c.pose_rot_ = deg;
    c.pose_known_ = true;
  }
  return c.pose_inverse_;
}

Body* Physics::body_above(const GameObject& g) const {
  for (const GameObject* o = &g; o; o = o->parent()) {
    if (auto it = body_on_.find(o); it != body_on_.end()) return it->second;
  }
  return nullptr;
}

void Physics::add_collider(Collider& c) {
  c.serial_ = next_serial_++;
  c.body_ = body_above(c.game_object());
  c.dirty_ = true;
  colliders_.push_back(&c);
  by_serial_[c.serial_] = &c;
}

void Physics::collider_activation(Collider& c, bool active) {
  c.active_ = active;
  if (active) {
    c.dirty_ = true;  // built before the next step
    return;
  }
  end_contacts_of(c);
  deliver(c.game_object().destroy_pending());
}

void Physics::remove_collider(Collider& c) {
  end_contacts_of(c);
  deliver(true);
  std::erase(colliders_, &c);
  by_serial_.erase(c.serial_);
}

void Physics::end_contacts_of(Collider& c) {
  rebuilding_ = false;
  destroy_fixtures(c);
  std::vector<PairKey> ended;
  for (PairKey k : limbo_) {
    if (k.a == c.serial_ || k.b == c.serial_) ended.push_back(k);
  }
  std::sort(ended.begin(), ended.end());
  for (PairKey k : ended) {
    limbo_.erase(k);
    events_.push_back({false, k});
  }
}

void Physics::destroy_fixtures(Collider& c) {
  if (c.own_body_) {
    b2world_.DestroyBody(c.own_body_);  // its fixtures and contacts go with it
    c.own_body_ = nullptr;
    c.parked_ = false;
  } else if (c.b2_body_) {
    for (b2Fixture* f : c.fixtures_) c.b2_body_->DestroyFixture(f);
    if (c.body_ && c.body_->b2_ == c.b2_body_) apply_mass(*c.body_);
  }
  c.fixtures_.clear();
  c.b2_body_ = nullptr;
}

void Physics::rebind_colliders(const GameObject* top) {
  for (Collider* c : colliders_) {
    if (top) {
      const GameObject* o = &c->game_object();
      while (o && o != top) o = o->parent();
      if (!o) continue;  // not below it: its body stays
    }
    Body* b = body_above(c->game_object());
    if (b != c->body_) {
      c->body_ = b;
      c->dirty_ = true;
    }
  }
}

void Physics::sync_collider(Collider& c) {
  Transform& t = c.transform();
  // Nothing moved since the last look: the fixtures are where they belong.
  if (!c.dirty_ && c.pose_known_ && t.version() == c.seen_version_ &&
      (!c.body_ || (c.pose_x_ == c.body_->synced_x_ && c.pose_y_ == c.body_->synced_y_ &&
                    c.pose_rot_ == c.body_->synced_rot_))) {
    return;
  }
  const Affine world = t.world_matrix();
  c.seen_version_ = t.version();
  Affine frame;
  float x = 0, y = 0;
  double rot = 0;
  if (c.body_) {
    const Body& b = *c.body_;
    frame = pose_inverse(c, b.synced_x_, b.synced_y_, b.synced_rot_).then(world);
  } else {
    x = static_cast<float>(world.tx);
    y = static_cast<float>(world.ty);
    rot = t.rotation();
    frame = pose_inverse(c, world.tx, world.ty, rot).then(world);
    if (c.own_body_ && (x != c.synced_x_ || y != c.synced_y_ || rot != c.synced_rot_)) {
      c.own_body_->SetTransform({x, y}, static_cast<float>(rot * deg_to_rad));
      c.synced_x_ = x;
      c.synced_y_ = y;
      c.synced_rot_ = rot;
    }
  }
  if (!c.dirty_ && same_frame(frame, c.frame_)) return;

  rebuilding_ = true;
  destroy_fixtures(c);
  rebuilding_ = false;
  c.dirty_ = false;
  const double f[6] = {frame.a, frame.b, frame.c, frame.d, frame.tx, frame.ty};
  std::copy(std::begin(f), std::end(f), c.frame_);

  ShapeSet shapes;
  c.build_shapes(frame, shapes);
  if (shapes.empty()) return;
  b2Body* target = nullptr;
  if (c.body_) {
    target = c.body_->b2_;
  } else {
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position = {x, y};
    def.angle = static_cast<float>(rot * deg_to_rad);
    c.own_body_ = target = b2world_.CreateBody(&def);
    c.synced_x_ = x;
    c.synced_y_ = y;
    c.synced_rot_ = rot;
    // In the object's own units, so that any later scale, turn or shear of it bounds it again.
    const double least = stretch_of(world).least;
    c.reach_ =
        least > 0 ? static_cast<float>(farthest(shapes) / least) : std::numeric_limits<float>::infinity();
  }
  b2FixtureDef fd;
  fd.isSensor = c.is_trigger_;
  fd.density = 1;
  fd.userData.pointer = c.serial_;
  for (const b2CircleShape& s : shapes.circles) {
    fd.shape = &s;
    c.fixtures_.push_back(target->CreateFixture(&fd));
  }
  for (const b2PolygonShape& s : shapes.polygons) {
    fd.shape = &s;
    c.fixtures_.push_back(target->CreateFixture(&fd));
  }
  c.b2_body_ = target;
  if (c.body_) apply_mass(*c.body_);
}

// ---------------------------------------------------------------- the step

void Physics::physics_phase(double dt) {
  accumulated_ += dt;
  while (time_reached(accumulated_, fixed_step)) {
    accumulated_ -= fixed_step;
    fixed_step_once();
  }
}

void Physics::gather_reaches() {
  reaches_.clear();
  reaches_known_ = true;
  for (const Collider* c : colliders_) {
    // A collider of a body being built or rebuilt has no fixtures to measure yet.
    if (c->active_ && c->body_ && c->dirty_) reaches_known_ = false;
  }
  if (!reaches_known_) return;
  const float h = static_cast<float>(fixed_step);
  const b2Vec2 g = b2world_.GetGravity();
  for (const Body* b : bodies_) {
    if (!b->active_ || b->type_ != BodyType::Dynamic || !b->b2_->GetFixtureList()) continue;
    const b2Transform& xf = b->b2_->GetTransform();
    b2AABB box;
    bool first = true;
    for (const b2Fixture* f = b->b2_->GetFixtureList(); f; f = f->GetNext()) {
      const b2Shape* shape = f->GetShape();
      for (int i = 0; i < shape->GetChildCount(); ++i) {
        b2AABB a;
        shape->ComputeAABB(&a, xf, i);
        if (first) {
          box = a;
          first = false;
        } else {
          box.Combine(a);
        }
      }
    }
    // Where its fixtures can be by the end of the step: the speed it will have (with this step's
    // force and gravity), and its turn about its centre.
    const b2Vec2 push{b->pending_force_.x * h / b->mass_, b->pending_force_.y * h / b->mass_};
    const b2Vec2 v = b->b2_->GetLinearVelocity() + push + (h * b->gravity_scale_) * g;
    const b2Vec2 centre = b->b2_->GetWorldCenter();
    const float arm = std::max((box.lowerBound - centre).Length(), (box.upperBound - centre).Length());
    const float travel = h * (v.Length() + std::abs(b->b2_->GetAngularVelocity()) * arm);
    box.lowerBound -= b2Vec2(travel, travel);
    box.upperBound += b2Vec2(travel, travel);
    reaches_.push_back(box);
  }
}

void Physics::place_own(Collider& c) {
  if (!c.dirty_ && c.own_body_ && reaches_known_ && std::isfinite(c.reach_)) {
    float gap = std::numeric_limits<float>::infinity();
    if (!reaches_.empty()) {
      const Affine& w = c.transform().world_matrix();
      const float x = static_cast<float>(w.tx), y = static_cast<float>(w.ty);
      const float reach = c.reach_ * static_cast<float>(stretch_of(w).most);
      for (const b2AABB& box : reaches_) gap = std::min(gap, distance_to(box, x, y) - reach);
    }
    if (c.parked_ && gap > unpark_margin) return;
    if (!c.parked_ && gap > park_margin && c.touching_ == 0) {
      c.own_body_->SetEnabled(false);  // leaves the broad phase; it has no contact that touches
      c.parked_ = true;
      return;
    }
  }
  sync_collider(c);  // a rebuild gives it a new body, in the broad phase
  if (c.parked_) {
    c.own_body_->SetEnabled(true);  // its proxies at the pose of this step
    c.parked_ = false;
  }
}

bool Physics::box2d_has_work() const {
  for (const Body* b : bodies_) {
    if (b->active_ && b->type_ != BodyType::Static) return true;
  }
  for (const Collider* c : colliders_) {
    if (c->active_ && (c->body_ || !c->parked_)) return true;
  }
  return false;
}

int Physics::substeps_for_step() const {
  const b2Vec2 g = b2world_.GetGravity();
  const float h = static_cast<float>(fixed_step);
  float fastest = 0;
  for (const Body* b : bodies_) {
    if (!b->active_ || b->type_ != BodyType::Dynamic) continue;
    const b2Vec2 v = b->b2_->GetLinearVelocity() + (h * b->gravity_scale_) * g;
    fastest = std::max(fastest, v.Length());
  }
  const int n = static_cast<int>(std::ceil(fastest * h / max_substep_travel_));
  return std::clamp(n, 1, max_substeps_);
}

void Physics::fixed_step_once() {
  if (world().reparent_count() != seen_reparents_) {
    rebind_colliders(nullptr);
    seen_reparents_ = world().reparent_count();
  }
  for (Body* b : bodies_) {
    if (b->active_) sync_body(*b);
  }
  gather_reaches();
  for (Collider* c : colliders_) {
    if (!c->active_) continue;
    if (c->body_) {
      sync_collider(*c);
    } else {
      place_own(*c);
    }
  }
  const float h = static_cast<float>(fixed_step);
  for (Body* b : bodies_) {
    // A force for one step gives the body, at the step's start, the speed it would have at its
    // end: exactly what Box2D's own integration of a force over one step does to the position.
    if (b->active_ && b->type_ == BodyType::Dynamic &&
        (b->pending_force_.x != 0 || b->pending_force_.y != 0)) {
      b->b2_->ApplyLinearImpulseToCenter({b->pending_force_.x * h, b->pending_force_.y * h}, true);
    }
    b->pending_force_ = {};
    const b2Vec2 p = b->b2_->GetPosition();
    b->pre_x_ = p.x;
    b->pre_y_ = p.y;
    b->pre_angle_ = b->b2_->GetAngle();
  }
  last_substeps_ = substeps_for_step();
  if (box2d_has_work()) {
    const float substep = h / static_cast<float>(last_substeps_);
    for (int i = 0; i < last_substeps_; ++i) b2world_.Step(substep, velocity_iterations, position_iterations);
    // Contacts at the final positions are reported in this step, not one step late: a Step of no
    // length runs only the narrow phase that the next Step would begin with.
    b2world_.Step(0.0f, velocity_iterations, position_iterations);
  }
  ++steps_;
  for (Body* b : bodies_) {
    if (b->active_ && b->type_ != BodyType::Static) write_back(*b);
  }
  settle_limbo();
  deliver(false);
}

// ---------------------------------------------------------------- contacts

void Physics::contact_began(b2Contact* c) {
  b2Fixture* fa = c->GetFixtureA();
  b2Fixture* fb = c->GetFixtureB();
  if (!fa->IsSensor() && !fb->IsSensor()) return;
  if (fa->GetBody()->GetType() != b2_dynamicBody && fb->GetBody()->GetType() != b2_dynamicBody) return;
  const std::uint32_t sa = serial_of(fa), sb = serial_of(fb);
  if (sa == sb) return;
  const PairKey k{std::min(sa, sb), std::max(sa, sb)};
  counted_.insert(c);
  touched(sa, 1);
  touched(sb, 1);
  if (++pairs_[k] == 1 && limbo_.erase(k) == 0) events_.push_back({true, k});
}

void Physics::contact_ended(b2Contact* c) {
  if (counted_.erase(c) == 0) return;
  const std::uint32_t sa = serial_of(c->GetFixtureA()), sb = serial_of(c->GetFixtureB());
  touched(sa, -1);
  touched(sb, -1);
  const PairKey k{std::min(sa, sb), std::max(sa, sb)};
  auto it = pairs_.find(k);
  assert(it != pairs_.end() && it->second > 0);
  if (--it->second > 0) return;
  pairs_.erase(it);
  if (rebuilding_) {
    limbo_.insert(k);
    return;
  }
  if (!b2world_.IsLocked()) {
    // Ended by a handler that disabled, hid or destroyed a collider while the begin of this same
    // contact still waits to be delivered: neither is told.
    for (std::size_t i = deliver_pos_; i < events_.size(); ++i) {
      if (events_[i].begin && events_[i].pair == k) {
        events_.erase(events_.begin() + static_cast<std::ptrdiff_t>(i));
        return;
      }
    }
  }
  events_.push_back({false, k});
}

void Physics::touched(std::uint32_t serial, int change) {
  auto it = by_serial_.find(serial);
  if (it == by_serial_.end()) return;
  it->second->touching_ += change;
  assert(it->second->touching_ >= 0);
}

void Physics::settle_limbo() {
  if (limbo_.empty()) return;
  std::vector<PairKey> ended(limbo_.begin(), limbo_.end());
  std::sort(ended.begin(), ended.end());
  limbo_.clear();
  for (PairKey k : ended) events_.push_back({false, k});
}

void Physics::deliver(bool skip_dying) {
  if (delivering_) return;  // the delivery in progress reaches the events added meanwhile
  delivering_ = true;
  // By value: a handler may add events (and so move the queue) while its own is being delivered.
  while (deliver_pos_ < events_.size()) {
    const Event e = events_[deliver_pos_++];
    deliver_one(e, skip_dying);
  }
  events_.clear();
  deliver_pos_ = 0;
  delivering_ = false;
}

void Physics::deliver_one(const Event& e, bool skip_dying) {
  auto alive = [this](std::uint32_t s) -> Collider* {
    auto it = by_serial_.find(s);
    return it == by_serial_.end() ? nullptr : it->second;
  };
  const std::uint32_t sides[2][2] = {{e.pair.a, e.pair.b}, {e.pair.b, e.pair.a}};
  for (const auto& side : sides) {
    Collider* self = alive(side[0]);
    if (!self || !alive(side[1])) return;
    GameObject* targets[2] = {&self->game_object(), nullptr};
    if (self->body_ && &self->body_->game_object() != targets[0]) targets[1] = &self->body_->game_object();
    for (GameObject* g : targets) {
      if (!g || (skip_dying && g->destroy_pending())) continue;
      for (Behaviour* b : g->get_components<Behaviour>()) {
        Collider* other = alive(side[1]);
        if (!other || !alive(side[0])) return;
        if (!b->active_and_enabled()) continue;
        if (e.begin) {
          b->on_trigger_enter(*other);
        } else {
          b->on_trigger_exit(*other);
        }
      }
    }
  }
}

}  // namespace engine
