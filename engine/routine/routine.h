#pragma once
// Timed routines: C++20 coroutines that co_await game-time waits.
//
//   engine::Routine blink(Lamp* self) {       // parameters by value; no capturing lambdas
//     for (;;) {
//       self->toggle();
//       co_await engine::wait(0.5);           // one co_await per full expression
//     }
//   }
//   behaviour.start_routine(blink(this));     // the first toggle runs inside this call
//
// A routine runs eagerly up to its first wait inside the call that creates it, and is then owned
// by the engine's scheduler (Behaviour::start_routine). A wait of w seconds ends in the first frame
// in which the game time counted from the frame the wait began has reached w; lateness is not
// carried into the next wait, and every wait lasts at least one frame. Routines await only these
// engine waits, never each other: g++ 12 does not turn symmetric transfer into a tail call, and a
// chain of awaited sub-routines that finish at once grows the stack.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace engine {

struct WaitState {
  enum Kind { running, seconds, frame } kind = running;
  double duration = 0;            // seconds, for kind == seconds
  double elapsed = 0;             // game time counted since the wait began
  std::uint64_t began_frame = 0;  // frame in which the wait began
};

class [[nodiscard]] Routine {
 public:
  struct promise_type {
    WaitState wait;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { std::terminate(); }  // a routine that throws is a bug
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      reset();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  ~Routine() { reset(); }

  bool done() const { return !h_ || h_.done(); }
  /// Gives up ownership of the frame (to the scheduler).
  Handle release() { return std::exchange(h_, {}); }

 private:
  explicit Routine(Handle h) : h_(h) {}
  void reset() {
    if (h_) h_.destroy();
    h_ = {};
  }
  Handle h_;
};

/// Records a wait in the awaiting routine's promise; the scheduler resumes it.
struct WaitAwaiter {
  WaitState::Kind kind;
  double seconds;

  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

/// Suspends the routine for `seconds` of game time (at least one frame).
inline WaitAwaiter wait(double seconds) { return {WaitState::seconds, seconds}; }
/// Suspends the routine until the next frame.
inline WaitAwaiter next_frame() { return {WaitState::frame, 0}; }

}  // namespace engine
