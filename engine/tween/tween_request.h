#pragma once
// What a caller asks of the tweening facility: one tween on one object.

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/math.h"
#include "engine/scene/object_id.h"
#include "engine/tween/ease.h"

namespace engine {

/// What a tween changes. Tweens of different kinds on one object never affect each other.
enum class TweenKind : std::uint8_t {
  move,    // world position
  rotate,  // world rotation about z (Euler x and y are always 0 here)
  scale,   // local scale
  punch,   // a decaying oscillation of the local scale, ending on the scale it started from
  shake,   // random jitter of the local scale within a shrinking amplitude, ending where it started
};

/// How a move, rotate or scale tween reads its vector.
enum class TweenOp : std::uint8_t {
  to,   // an absolute target
  add,  // a relative amount (rotate only): turns by the vector about the object's own axes
};

struct TweenRequest {
  ObjectId object;
  TweenKind kind = TweenKind::move;
  TweenOp op = TweenOp::to;
  /// To-tweens only: at the request, read the property, set it to `vector`, and tween back to the
  /// value read.
  bool from = false;
  /// Target, amount, or amplitude per axis (punch, shake).
  Vec3 vector;
  /// Seconds of game time from the first running frame to the end frame; 0 or less ends at once.
  float time = 0;
  /// Seconds of game time between the request and the start of running; 0 or less: none.
  float delay = 0;
  /// The curve. None: the request has no curve argument; move, rotate and scale then run on
  /// out_expo. Punch and shake ignore it.
  std::optional<Ease> ease;
  /// Who asked (a wrapper's name, say), for observers; the facility does not read it.
  std::string_view caller;
};

}  // namespace engine
