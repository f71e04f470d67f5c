#pragma once
// The world: the engine's one live scene with its objects, clock, random generator, input, saved
// preferences, log, routines and subsystems. Exactly one world is current at a time (the game's, or
// a test's); game code reaches it through World::current().

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/clock.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/random.h"
#include "engine/routine/scheduler.h"
#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"
#include "engine/scene/template.h"
#include "engine/system.h"

namespace engine {

class Behaviour;

class World {
 public:
  /// Makes this world the current one. Only one world may exist at a time.
  explicit World(double frame_step = 1.0 / 60.0);
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  /// Destroys every object (each behaviour's on_disable and on_destroy run) and the systems.
  ~World();

  static World& current();
  static World* current_or_null();

  // --- objects ---
  /// A new, empty, shown object, under `parent` when given (local position zero). Made under an
  /// object of a template that is being built, it goes live with that template: no hook of its
  /// components runs before the whole tree exists.
  GameObject& create_object(std::string name, GameObject* parent = nullptr);
  /// A live copy of `tmpl` at world position `pos` and z rotation `rot_deg`, under `parent` if given.
  GameObject& instantiate(const Template& tmpl, Vec3 pos = {}, double rot_deg = 0,
                          GameObject* parent = nullptr);
  /// Destroys the object and its children at the end of this frame, or once `after` seconds of game
  /// time have passed. The object keeps existing, and is found, until then.
  void destroy(GameObject& object, double after = 0);
  /// Destroys every root object not marked to survive scene loads (end of frame).
  void unload_scene();

  /// The object of `id`, or null when it is gone.
  GameObject* get(ObjectId id) const;
  /// Shown objects with this tag, in creation order.
  std::vector<GameObject*> find_with_tag(std::string_view tag) const;
  GameObject* find_first_with_tag(std::string_view tag) const;
  /// First shown object with this name, or null.
  GameObject* find(std::string_view name) const;
  /// Behaviours (or other components) of class T on shown objects, in creation order.
  template <class T>
  T* find_first_of_type() const {
    for (GameObject* g : objects_) {
      if (!g->active_in_hierarchy()) continue;
      if (T* t = g->get_component<T>()) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> find_all_of_type() const {
    std::vector<T*> out;
    for (GameObject* g : objects_) {
      if (!g->active_in_hierarchy()) continue;
      for (T* t : g->get_components<T>()) out.push_back(t);
    }
    return out;
  }
  /// All objects, in creation order (hidden ones too).
  const std::vector<GameObject*>& objects() const { return objects_; }
  /// Grows whenever an object is re-parented: systems that cache something found by walking up the
  /// hierarchy (the body a collider belongs to) look again when it changes.
  std::uint64_t reparent_count() const { return reparent_count_; }

  // --- the frame ---
  /// Runs one frame of game logic (see engine/behaviour.h for the order).
  void step_frame();
  /// Runs `n` frames.
  void step_frames(int n);
  /// Runs frames until `seconds` of game time have passed.
  void run_for(double seconds);

  GameClock& clock() { return clock_; }
  const GameClock& clock() const { return clock_; }
  /// Seconds of game time of the frame being run.
  double delta_time() const { return clock_.step(); }
  double time() const { return clock_.time(); }

  Random& random() { return random_; }
  Input& input() { return input_; }
  Log& log() { return log_; }
  Prefs& prefs() { return prefs_; }
  void set_prefs(Prefs prefs) { prefs_ = std::move(prefs); }
  Scheduler& routines() { return scheduler_; }

  // --- subsystems ---
  /// The world's system of type T, created (as T(World&)) at the first request.
  template <class T>
  T& system() {
    if (T* t = find_system<T>()) return *t;
    auto s = std::make_unique<T>(*this);
    T& ref = *s;
    systems_.push_back(std::move(s));
    return ref;
  }
  template <class T>
  T* find_system() const {
    // Lookups name a system's own class: comparing the type's identity first spares a cast that
    // walks the bases (and compares type names) of every system in the list.
    for (auto& s : systems_) {
      const System& sys = *s;
      if (&typeid(sys) == &typeid(T)) return static_cast<T*>(s.get());
    }
    for (auto& s : systems_) {
      if (auto* t = dynamic_cast<T*>(s.get())) return t;
    }
    return nullptr;
  }
  const std::vector<std::unique_ptr<System>>& systems() const { return systems_; }

  /// State that lasts as long as this world does, one value per type T (created at first use).
  /// Classes whose data the game keeps "for the rest of the run" store it here, so that each
  /// world (each run, each test) starts afresh. Thread-safe.
  template <class T>
  T& per_run() {
    std::lock_guard<std::mutex> guard(per_run_lock_);
    auto& slot = per_run_[std::type_index(typeid(T))];
    if (!slot) slot = std::shared_ptr<void>(new T(), [](void* p) { delete static_cast<T*>(p); });
    return *static_cast<T*>(slot.get());
  }

 private:
  friend class GameObject;
  friend class Behaviour;

  struct Slot {
    std::unique_ptr<GameObject> object;
    std::uint32_t generation = 1;
  };
  struct TimedDestroy {
    ObjectId id;
    double due;
  };

  GameObject& new_object(std::string name, GameObject* parent);
  void make_live(GameObject& root);
  void mark_destroy(GameObject& object);
  void activation_changed(GameObject& object);
  void behaviour_added(Behaviour& b) { behaviours_.push_back(&b); }
  void start_phase();
  void update_phase();
  void late_update_phase();
  void destroy_phase();
  void free_object(GameObject& object);

  GameClock clock_;
  Random random_;
  Input input_;
  Log log_;
  Prefs prefs_;
  Scheduler scheduler_;

  std::vector<Slot> slots_;
  std::vector<std::uint32_t> free_slots_;
  std::vector<GameObject*> objects_;    // live objects in creation order
  std::vector<Behaviour*> behaviours_;  // in creation order
  std::vector<GameObject*> pending_destroy_;
  std::vector<TimedDestroy> timed_destroy_;
  bool behaviours_dirty_ = false;
  std::uint64_t reparent_count_ = 0;
  bool shutting_down_ = false;

  std::vector<std::unique_ptr<System>> systems_;
  std::mutex per_run_lock_;
  std::unordered_map<std::type_index, std::shared_ptr<void>> per_run_;
};

template <class T>
Ref<T>::Ref(T* c) : id_(c ? c->game_object().id() : ObjectId{}), ptr_(c) {}

}  // namespace engine
