#include "engine/routine/scheduler.h"

#include <cassert>

#include "engine/clock.h"
#include "engine/scene/world.h"

namespace engine {

void WaitAwaiter::await_suspend(Routine::Handle h) const noexcept {
  WaitState& w = h.promise().wait;
  w.kind = kind;
  w.duration = seconds;
  w.elapsed = 0;
  w.began_frame = World::current().clock().frame();
}

Scheduler::~Scheduler() {
  for (Slot& s : slots_) {
    if (s.handle) s.handle.destroy();
  }
}

void Scheduler::start(Behaviour& owner, Routine routine) {
  if (routine.done()) return;  // finished inside its first step; the Routine frees it
  slots_.push_back({routine.release(), &owner, false});
}

void Scheduler::stop_all(const Behaviour& owner) {
  for (Slot& s : slots_) {
    if (s.owner == &owner && !s.ended) {
      s.ended = true;
      has_ended_ = true;
    }
  }
  if (!resuming_) collect();
}

void Scheduler::resume_due(std::uint64_t frame, double dt) {
  assert(!resuming_ && "resume_due is not re-entrant");
  resuming_ = true;
  const std::size_t n = slots_.size();  // routines started during this walk wait for the next frame
  for (std::size_t i = 0; i < n; ++i) {
    if (slots_[i].ended) continue;
    Routine::Handle h = slots_[i].handle;
    WaitState& w = h.promise().wait;
    if (w.began_frame >= frame) continue;  // the wait began in this frame
    if (w.kind == WaitState::seconds) {
      w.elapsed += dt;
      if (!time_reached(w.elapsed, w.duration)) continue;
    }
    w.kind = WaitState::running;
    h.resume();
    if (h.done() && !slots_[i].ended) {  // slots_ may have grown: index again
      slots_[i].ended = true;
      has_ended_ = true;
    }
  }
  resuming_ = false;
  collect();
}

void Scheduler::collect() {
  if (!has_ended_ || resuming_) return;
  has_ended_ = false;
  std::vector<Routine::Handle> dead;
  std::size_t keep = 0;
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    if (slots_[i].ended) {
      dead.push_back(slots_[i].handle);
    } else {
      slots_[keep++] = slots_[i];
    }
  }
  slots_.resize(keep);
  // Freeing a frame runs its locals' destructors, which may start or stop routines: the slot list
  // is already consistent.
  for (Routine::Handle h : dead) h.destroy();
}

std::size_t Scheduler::count(const Behaviour* owner) const {
  std::size_t n = 0;
  for (const Slot& s : slots_) {
    if (!s.ended && (!owner || s.owner == owner)) ++n;
  }
  return n;
}

}  // namespace engine
