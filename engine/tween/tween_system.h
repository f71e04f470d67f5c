#pragma once
// The tweening facility: timed changes of an object's position, rotation or scale, stepped once per
// frame in the tween phase (engine/behaviour.h). Get it with world.system<TweenSystem>().
//
// Life of a tween
//   - request(): the tween is created and has its start-up at once, inside the call. A From-request
//     changes its object inside the call too. Requests made in start(), update() or a routine come
//     before the tween phase of their frame; a request made later in a frame (late_update, or
//     between frames) counts from the next frame's tween phase.
//   - Delay: the tween then waits `delay` seconds of game time, counted like a routine wait that
//     began in the frame of the request (engine/routine/routine.h) with engine::time_reached. With
//     delay <= 0 it starts running in the tween phase of the request's frame.
//   - Start of running: first the conflict rule (below), then it reads its start value (world
//     position; world Euler angles in [0, 360); local scale) and runs. A to-tween therefore starts
//     from wherever its object is then, not from where it was at the request.
//   - Each running frame applies the value for progress p (0 in the first running frame), then adds
//     the frame step to the elapsed time; p = elapsed / time. In the first frame that begins with
//     time_reached(elapsed, time) the tween applies its end value and ends. The end value thus comes
//     one frame after the elapsed time reached `time`, and a tween requested together with a routine
//     wait of the same length has ended when the wait is over.
//   - End values: to-tweens put their exact target (also where the curve ends below 1); a rotate-add
//     has turned by amount * f(1) in all; punch and shake put back the scale they started from.
//   - A tween runs once. Destroying its object ends it. While its object is hidden it takes no steps
//     and resumes where it stood when shown; a tween not yet running when its object is hidden (in
//     its delay, or requested on a hidden object) never runs.
//
// Frame order of the tween phase, over all objects:
//   1. end frames of the running tweens whose elapsed time has reached their time;
//   2. delays counted; tweens whose delay is over start running (conflict rule, start value, first
//      step), in the order of their requests;
//   3. steps of the other running tweens.
// So a tween that ends in a frame has applied its end value before a tween that starts in that
// frame reads its start value, and it takes part in no conflict check.
//
// Conflict rule, when a tween starts running: it goes through the other tweens of its object in
// request order, skipping those not running (in their delay, or ended) and those of another kind.
// At the first running tween of its kind:
//   - another operation (add against to): the check stops, both run;
//   - any argument differs (vector, time, delay, curve; a From-tween's vector is its target): the
//     older tween takes its step of this frame if it has not yet, and is cancelled there; the check
//     stops, the new one runs (from where the older one left the object);
//   - all arguments equal: the new tween is dropped, and the check goes on with the next running
//     tween of its kind as above (a later differing one is still cancelled).
// A request without a curve argument differs from every request that has one.
//
// Turns: a rotate-add reads A, sets B = A + amount and turns the object about its own z axis by the
// increment E - E' each frame (E = ease(A, B, p), E' the previous E, A before the first); nothing is
// folded, so 540 is one and a half turns. A rotate-to moves its target by a whole turn towards A when
// they lie more than 180 degrees apart, and turns the short way. Only z is applied; x and y of the
// vector still take part in the conflict rule.
//
// Shake draws from the world's one random generator, three draws (x, y, z) per running frame.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/math.h"
#include "engine/scene/object_id.h"
#include "engine/system.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_request.h"

namespace engine {

class TweenSystem : public System {
 public:
  /// Sees every request, before the facility acts on it (also those for objects that are gone).
  using Observer = std::function<void(const TweenRequest&)>;

  explicit TweenSystem(World& world);

  /// Starts one tween. A request for an object that is gone does nothing. Asserts on an operation
  /// the kind does not have.
  void request(const TweenRequest& r);

  /// One observer at a time; an empty function removes it. Costs nothing while none is set.
  void set_observer(Observer observer) { observer_ = std::move(observer); }

  /// Tweens alive (waiting or running) on one object, or on all.
  std::size_t count(ObjectId object) const;
  std::size_t count() const;
  /// Running tweens on all objects.
  std::size_t running_count() const;

  void tween_phase(double dt) override;
  void object_destroyed(GameObject& object) override;
  void object_activation_changed(GameObject& object) override;

 private:
  enum class State : std::uint8_t { waiting, running, ended };

  struct Tween {
    TweenKind kind;
    TweenOp op;
    State state = State::waiting;
    bool has_curve;  // the request named a curve (takes part in the conflict rule)
    Ease ease;       // the curve run on
    EaseCurve curve;
    Vec3 vector;  // target (a From-tween's: the value read at the request), amount, amplitude
    float time;
    float delay;
    float p = 0;
    std::uint64_t request_frame;
    std::uint64_t stepped_frame = 0;  // last frame in which it applied a value
    double elapsed = 0;               // game time of the delay while waiting, then of running
    Vec3 start{};                     // value read at the start of running
    Vec3 end{};           // to: target (rotate: moved by a turn towards start); add: start + amount
    float applied_z = 0;  // add: the angle E applied last
    bool due = false;     // running and its elapsed time has reached its time: ends next frame
  };

  struct Track {
    ObjectId id;
    GameObject* object = nullptr;  // alive as long as the track: object_destroyed removes it
    bool shown = true;
    std::uint32_t waiting = 0;  // tweens in state waiting
    std::vector<Tween> tweens;  // in request order
  };

  Track* find_track(ObjectId id);
  Track& track_for(GameObject& object);
  void remove_track(std::size_t index);
  void begin_running(Track& track, std::size_t index, std::uint64_t frame, double dt);
  /// Applies the value of the tween's progress and advances it; true when its next frame is its end
  /// frame (the caller counts it in due_).
  bool step(GameObject& object, Tween& t, std::uint64_t frame, double dt);
  void apply(GameObject& object, Tween& t, float p);
  void finish(GameObject& object, Tween& t);
  static bool same_arguments(const Tween& a, const Tween& b);
  void sweep();

  std::vector<Track> tracks_;
  std::vector<std::uint32_t> track_of_;  // object slot index -> track index + 1 (0: none)
  bool any_ended_ = false;
  std::size_t due_ = 0;  // at least the number of running tweens that are due to end
  Observer observer_;
};

}  // namespace engine
