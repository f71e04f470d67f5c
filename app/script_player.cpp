/*
 * Feeds a script to a world's input frame by frame. before_frame walks the ordered commands, and
 * apply turns each into input events, a screenshot name or, for a pull, planned pointer events
 * that later calls send when their frames come. The caller runs one world step after each call
 * that returns Feed::frame, and must empty the screenshot list, because a name left there keeps
 * the script from ending without an `end`.
 */
#include "app/script_player.h"

#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

engine::GameObject* find_named_object(engine::World& world, const std::string& name) {
  if (engine::GameObject* g = world.find(name)) return g;
  for (engine::GameObject* g : world.objects()) {
    if (g->name() == name) return g;
  }
  return nullptr;
}

namespace {

// Without a main camera every point maps to (0, 0).
engine::Vec2 to_screen(engine::Vec3 world_point) {
  const engine::Camera* cam = engine::Camera::main();
  return cam ? cam->world_to_screen(world_point) : engine::Vec2{};
}

}  // namespace

ScriptPlayer::ScriptPlayer(engine::World& world, std::vector<ScriptCommand> commands)
    : world_(world), commands_(std::move(commands)) {}

ScriptPlayer::Feed ScriptPlayer::before_frame() {
  if (ended_) return Feed::ended;
  // Commands whose time has come are sent before the frame that begins at that time.
  const std::uint64_t frame = world_.clock().frame() + 1;
  const double now = world_.time();
  // The small tolerance keeps rounding in the clock from delaying a command by a frame.
  while (next_ < commands_.size() && commands_[next_].at <= now + 1e-9) {
    const ScriptCommand& c = commands_[next_++];
    if (c.kind == ScriptCommand::end) {
      ended_ = true;
      return Feed::ended;
    }
    if (!apply(c, frame)) return Feed::failed;
  }
  // A pull still under way or a screenshot not yet taken keeps the run going after the last
  // command.
  if (next_ == commands_.size() && planned_.empty() && shots_due_.empty() && frame > 1) {
    ended_ = true;
    return Feed::ended;
  }
  engine::Input& in = world_.input();
  // Only the front is examined, so events leave in the order they were queued, after the commands
  // sent in this same call.
  while (!planned_.empty() && planned_.front().frame <= frame) {
    const Planned& p = planned_.front();
    if (p.kind == Planned::move) {
      in.push_pointer_move(to_screen(p.at));
    } else {
      in.push_pointer_up(to_screen(p.at));
    }
    planned_.pop_front();
  }
  return Feed::frame;
}

bool ScriptPlayer::apply(const ScriptCommand& c, std::uint64_t frame) {
  engine::Input& in = world_.input();
  switch (c.kind) {
    case ScriptCommand::press: in.push_pointer_down(to_screen({c.x, c.y, 0})); break;
    case ScriptCommand::move: in.push_pointer_move(to_screen({c.x, c.y, 0})); break;
    case ScriptCommand::release: in.push_pointer_up(to_screen({c.x, c.y, 0})); break;
    case ScriptCommand::key: in.push_key_down(c.key_code); break;
    case ScriptCommand::tap: {
      engine::GameObject* g = find_named_object(world_, c.name);
      engine::Affine m;
      if (!g || !engine::local_to_view(*g, engine::Camera::main(), m)) {
        error_ = std::to_string(c.line) + ": no object named \"" + c.name + "\" in the scene";
        return false;
      }
      // The tap lands on the object's own origin, carried into view coordinates.
      const engine::Vec3 p = m.apply({0, 0, 0});
      in.push_pointer_down({p.x, p.y});
      in.push_pointer_up({p.x, p.y});  // the input splits these over two frames
      break;
    }
    case ScriptCommand::pull: {
      in.push_pointer_down(to_screen(blade_rest));
      // With the press in frame 100 and DX 1.2, the moves go from 0.1 in frame 101 to 1.2 in frame
      // 112. The release is queued behind that last move and goes out in the same frame.
      for (int k = 1; k <= pull_frames; ++k) {
        const float f = static_cast<float>(k) / pull_frames;
        planned_.push_back({frame + k, Planned::move, blade_rest + engine::Vec3{c.x * f, c.y * f, 0}});
      }
      planned_.push_back({frame + pull_frames, Planned::release, blade_rest + engine::Vec3{c.x, c.y, 0}});
      break;
    }
    case ScriptCommand::screenshot: shots_due_.push_back(c.name); break;
    case ScriptCommand::end: break;
  }
  return true;
}
