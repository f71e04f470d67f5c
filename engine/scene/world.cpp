/*
 * Holds the live scene: makes objects in reusable slots, answers lookups by id, tag or name, and
 * drives one frame of logic at a time. A slot owns its object, while the object and behaviour
 * lists hold plain pointers that must be cleared before the object is freed. Creation from a
 * template builds the tree silently, then makes it live in one go. Destruction is split the same
 * way: a request only queues the subtree, and the last phase of the frame runs the hooks and frees
 * the memory.
 */
#include "engine/scene/world.h"

#include <algorithm>
#include <cassert>

#include "engine/behaviour.h"

namespace engine {

namespace {
World* g_current = nullptr;  // the engine's one world

// Visits a parent before its children, which make_live needs when it derives each object's flag
// from its parent's. The size is read again at each turn, so a child appended by `f` is visited
// too.
template <class F>
void for_subtree(GameObject& g, F&& f) {
  f(g);
  for (std::size_t i = 0; i < g.children().size(); ++i) for_subtree(*g.children()[i], f);
}
}  // namespace

GameObject* resolve(ObjectId id) { return g_current ? g_current->get(id) : nullptr; }

ObjectRef::ObjectRef(GameObject* go) : id_(go ? go->id() : ObjectId{}) {}
ObjectRef::ObjectRef(GameObject& go) : id_(go.id()) {}

void set_active(const ObjectRef& o, bool active) {
  if (GameObject* g = o.get()) g->set_active(active);
}

World::World(double frame_step) : clock_(frame_step) {
  assert(!g_current && "only one World may exist at a time; destroy the previous one first");
  g_current = this;
  slots_.emplace_back();  // slot 0 stays unused so that no live id is all zeros
}

World::~World() {
  shutting_down_ = true;
  // Marking the roots is enough, since mark_destroy walks down. Objects that survive scene loads
  // go as well.
  for (GameObject* g : objects_) {
    if (!g->parent()) mark_destroy(*g);
  }
  destroy_phase();
  scheduler_.collect();
  systems_.clear();
  // Committed after the destroy hooks, so that what they save is stored too. The current pointer
  // is cleared last because those hooks may call current().
  prefs_.commit();
  g_current = nullptr;
}

World& World::current() {
  assert(g_current && "no World exists; create one before using the engine");
  return *g_current;
}

World* World::current_or_null() { return g_current; }

// ---------------------------------------------------------------- objects

GameObject& World::new_object(std::string name, GameObject* parent) {
  std::uint32_t index;
  if (!free_slots_.empty()) {
    index = free_slots_.back();
    free_slots_.pop_back();
  } else {
    index = static_cast<std::uint32_t>(slots_.size());
    slots_.emplace_back();
  }
  Slot& slot = slots_[index];
  // The constructor is private and open to World as a friend, so make_unique could not call it.
  slot.object.reset(new GameObject(*this, ObjectId{index, slot.generation}, std::move(name)));
  GameObject& g = *slot.object;
  objects_.push_back(&g);
  if (parent) {
    g.parent_ = parent;
    parent->children_.push_back(&g);
    g.active_in_hierarchy_ = parent->active_in_hierarchy_;
  }
  return g;
}

GameObject& World::create_object(std::string name, GameObject* parent) {
  GameObject& g = new_object(std::move(name), parent);
  // Under a template that is still being built the object goes live with the rest of the tree.
  g.live_ = !parent || parent->live_;
  return g;
}

GameObject& World::instantiate(const Template& tmpl, Vec3 pos, double rot_deg, GameObject* parent) {
  GameObject& root = new_object(tmpl.name, parent);
  if (tmpl.build) tmpl.build(root);
  // Placed after the build but before any hook, so awake sees the final position. Both values are
  // in world space: with a parent turned by 90, a `rot_deg` of 30 is stored as a local rotation of
  // 300.
  root.transform().set_position(pos);
  root.transform().set_rotation(rot_deg);
  make_live(root);
  return root;
}

void World::make_live(GameObject& root) {
  for_subtree(root, [](GameObject& g) {
    g.live_ = true;
    g.active_in_hierarchy_ = g.active_self_ && (!g.parent_ || g.parent_->active_in_hierarchy_);
  });
  for_subtree(root, [](GameObject& g) {
    for (std::size_t i = 0; i < g.components_.size(); ++i) {
      Component& c = *g.components_[i];
      if (c.attached_) continue;
      // Set before the call, so a component gets on_attached from this walk only once. `c` stays
      // valid if the hook adds components, as the vector holds pointers.
      c.attached_ = true;
      c.on_attached();
    }
  });
  // Awake and on_enable run once every object of the template exists.
  root.refresh_activation();
}

void World::destroy(GameObject& object, double after) {
  if (after > 0) {
    // Kept by id, not by pointer: the object may be destroyed by other means before the time
    // comes, and the lookup then gives null.
    timed_destroy_.push_back({object.id(), time() + after});
    return;
  }
  mark_destroy(object);
}

void World::mark_destroy(GameObject& object) {
  for_subtree(object, [this](GameObject& g) {
    // Leaves the lambda, not the walk: an object is queued once however often it is asked for, yet
    // its children are still visited.
    if (g.destroy_pending_) return;
    g.destroy_pending_ = true;
    pending_destroy_.push_back(&g);
  });
}

void World::unload_scene() {
  for (GameObject* g : objects_) {
    // Only the root's mark counts; a marked child under an unmarked root is destroyed with it.
    if (!g->parent() && !g->survives_scene_loads()) mark_destroy(*g);
  }
}

GameObject* World::get(ObjectId id) const {
  // With slot 3 freed once, its generation goes from 1 to 2, so the old id {3, 1} gives null even
  // after the slot is reused.
  if (id.is_null() || id.index >= slots_.size()) return nullptr;
  const Slot& s = slots_[id.index];
  return (s.generation == id.generation && s.object) ? s.object.get() : nullptr;
}

std::vector<GameObject*> World::find_with_tag(std::string_view tag) const {
  std::vector<GameObject*> out;
  for (GameObject* g : objects_) {
    if (g->active_in_hierarchy() && g->tag() == tag) out.push_back(g);
  }
  return out;
}

GameObject* World::find_first_with_tag(std::string_view tag) const {
  for (GameObject* g : objects_) {
    if (g->active_in_hierarchy() && g->tag() == tag) return g;
  }
  return nullptr;
}

GameObject* World::find(std::string_view name) const {
  for (GameObject* g : objects_) {
    if (g->active_in_hierarchy() && g->name() == name) return g;
  }
  return nullptr;
}

void World::activation_changed(GameObject& object) {
  // Walked by index because a callback may request a new system, which grows the list.
  for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->object_activation_changed(object);
}

// ---------------------------------------------------------------- the frame

void World::step_frame() {
  clock_.advance();
  const double dt = clock_.step();
  input_.sample();
  for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->physics_phase(dt);
  for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->pointer_phase();
  start_phase();
  update_phase();
  scheduler_.resume_due(clock_.frame(), dt);
  for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->tween_phase(dt);
  late_update_phase();
  destroy_phase();
  // The frame's saved writes reach storage together, so that a crash keeps all or none of them.
  prefs_.commit();
}

void World::step_frames(int n) {
  for (int i = 0; i < n; ++i) step_frame();
}

void World::run_for(double seconds) {
  const double end = time() + seconds;
  while (!time_reached(time(), end)) step_frame();
}

void World::start_phase() {
  // Index loop: a start() may instantiate objects, whose behaviours start in this phase too.
  for (std::size_t i = 0; i < behaviours_.size(); ++i) {
    Behaviour* b = behaviours_[i];
    // A behaviour that is inactive now is passed over and started in the first frame that finds it
    // active.
    if (b && !b->started_ && b->was_active_) {
      b->started_ = true;
      b->start();
    }
  }
}

void World::update_phase() {
  const std::size_t n = behaviours_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Behaviour* b = behaviours_[i];
    if (b && b->started_ && b->was_active_) b->update();
  }
}

void World::late_update_phase() {
  const std::size_t n = behaviours_.size();
  // A behaviour added during the update phase is in the list by now, but it has not started and is
  // skipped until the next frame.
  for (std::size_t i = 0; i < n; ++i) {
    Behaviour* b = behaviours_[i];
    if (b && b->started_ && b->was_active_) b->late_update();
  }
}

void World::destroy_phase() {
  if (!timed_destroy_.empty()) {
    const double now = time();
    std::vector<ObjectId> due;
    std::erase_if(timed_destroy_, [&](const TimedDestroy& t) {
      if (!time_reached(now, t.due)) return false;
      due.push_back(t.id);
      return true;
    });
    for (ObjectId id : due) {
      if (GameObject* g = get(id)) mark_destroy(*g);
    }
  }
  while (!pending_destroy_.empty()) {
    // Hooks may ask for more destroys. These land in the emptied list and are handled by another
    // pass of the loop, within the same frame.
    std::vector<GameObject*> batch = std::move(pending_destroy_);
    pending_destroy_.clear();
    for (GameObject* g : batch) {
      for (auto& c : g->components_) {
        if (c->was_active_) {
          c->was_active_ = false;
          c->on_activation_changed(false);
        }
      }
    }
    // A separate pass, so that on_destroy can still reach the other objects of the batch. A
    // behaviour that never awoke gets no on_destroy.
    for (GameObject* g : batch) {
      for (auto& c : g->components_) {
        if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->awoken_) b->on_destroy();
      }
    }
    for (GameObject* g : batch) {
      for (auto& c : g->components_) {
        if (c->attached_) c->on_detaching();
      }
      for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->object_destroyed(*g);
    }
    scheduler_.collect();
    // Children are freed along with parents: unlink the whole batch before freeing any of it. The
    // batch leaves the lists of objects and behaviours in one pass each.
    for (GameObject* g : batch) g->freeing_ = true;
    std::erase_if(objects_, [](const GameObject* g) { return !g || g->freeing_; });
    // Reads each behaviour's object, so it must run before free_object frees the first one.
    std::erase_if(behaviours_, [](const Behaviour* b) { return !b || b->game_object().freeing_; });
    for (GameObject* g : batch) free_object(*g);
  }
}

void World::free_object(GameObject& g) {
  // When the parent was freed earlier in the batch, it has already cleared this pointer.
  if (g.parent_) std::erase(g.parent_->children_, &g);
  for (GameObject* c : g.children_) {
    c->parent_ = nullptr;
    c->transform_.world_changed();
    // A child re-parented into this object after the destroy was asked for goes with it.
    if (!c->destroy_pending_) mark_destroy(*c);
  }
  g.children_.clear();
  g.parent_ = nullptr;
  Slot& slot = slots_[g.id_.index];
  std::unique_ptr<GameObject> dead = std::move(slot.object);
  // Generation 0 names no object, so a counter that wraps skips to 1.
  if (++slot.generation == 0) slot.generation = 1;
  free_slots_.push_back(g.id_.index);
  // Freed last: the slot is already empty and renewed, so destructors that look up the old id get
  // null, and `slot` is no longer used should they create objects and grow the list.
  dead.reset();
}

}  // namespace engine
