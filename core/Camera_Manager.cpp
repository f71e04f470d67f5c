/*
 * Applies both pacing settings to the world's FrameRate system when the component starts.
 */
#include "core/Camera_Manager.h"

#include "engine/frame_rate.h"
#include "engine/scene/world.h"

void Camera_Manager::start() {
  engine::FrameRate& rate = world().system<engine::FrameRate>();
  rate.set_vsync_count(0);
  rate.set_target_frame_rate(target_frame_rate);
}
