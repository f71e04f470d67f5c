#pragma once
// Sets the game's frame pacing once, before its first frame: no vertical sync, 60 frames a second.

#include "engine/behaviour.h"

class Camera_Manager : public engine::Behaviour {
 public:
  static constexpr int target_frame_rate = 60;

 protected:
  void start() override;
};
