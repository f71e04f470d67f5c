#pragma once
// The scheduler owns every suspended routine and resumes the due ones in the order they were
// started, once per frame.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/routine/routine.h"

namespace engine {

class Behaviour;

class Scheduler {
 public:
  Scheduler() = default;
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;
  ~Scheduler();

  /// Takes a routine that has run its first step. One that already finished is freed at once.
  void start(Behaviour& owner, Routine routine);
  /// Ends every routine of `owner`. Frames are freed at the next safe point, never while a routine
  /// of this scheduler is being resumed.
  void stop_all(const Behaviour& owner);
  /// Resumes, in start order, every routine whose wait is over in frame `frame` of step `dt`.
  void resume_due(std::uint64_t frame, double dt);
  /// Frees the frames of ended routines. Safe to call at any time outside resume_due.
  void collect();

  /// Live routines, of one owner or of all.
  std::size_t count(const Behaviour* owner = nullptr) const;

 private:
  struct Slot {
    Routine::Handle handle;
    const Behaviour* owner;
    bool ended;
  };
  std::vector<Slot> slots_;
  bool resuming_ = false;
  bool has_ended_ = false;
};

}  // namespace engine
