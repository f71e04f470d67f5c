#pragma once
// The display's frame pacing as the game sets it: vertical sync and the target frame rate. The
// window loop reads both each frame. Game logic is not affected: it always advances in the
// world's fixed frame steps (engine/frame_pacer.h).

#include "engine/system.h"

namespace engine {

class FrameRate : public System {
 public:
  explicit FrameRate(World& world) : System(world) {}

  /// 0: no vertical sync; 1: wait for every display refresh.
  int vsync_count() const { return vsync_count_; }
  void set_vsync_count(int n) { vsync_count_ = n < 0 ? 0 : n; }
  /// Displayed frames per second the loop aims at; 0 or less: as many as it can.
  int target_frame_rate() const { return target_; }
  void set_target_frame_rate(int fps) { target_ = fps; }

 private:
  int vsync_count_ = 0;
  int target_ = 60;
};

}  // namespace engine
