#pragma once
// Plays an input script (app/script.h) into a world: before each frame, the commands whose time has
// come go to the world's input, and a pull's drag goes on over the frames that follow. The headless
// run, the window and the level solver all replay scripts through it, so that a script does the
// same in each.

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "app/script.h"
#include "core/blade_rest.h"
#include "engine/math.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

/// The object named `name`, shown or hidden (the first found), or null.
engine::GameObject* find_named_object(engine::World& world, const std::string& name);

class ScriptPlayer {
 public:
  /// Where a blade rests; a pull starts there.
  static constexpr engine::Vec3 blade_rest = blade_rest_point;
  /// Frames over which a pull drags the blade (0.2 s); the release comes in the last of them, with
  /// the blade where the drag put it one frame before.
  static constexpr int pull_frames = 12;

  ScriptPlayer(engine::World& world, std::vector<ScriptCommand> commands);

  enum class Feed {
    frame,   // step the next frame
    ended,   // the script is over (an `end`, or every command done)
    failed,  // a command cannot be carried out: see error()
  };
  /// Sends to the world's input what is due in the frame about to run. Call once before each frame.
  Feed before_frame();

  /// Screenshots asked for in the frame about to run (names without .png); the caller takes them
  /// after the frame and clears the list.
  std::vector<std::string>& screenshots_due() { return shots_due_; }
  /// Why the script failed, with the line of the command.
  const std::string& error() const { return error_; }

 private:
  // A pointer event of a pull, for a later frame.
  struct Planned {
    std::uint64_t frame;
    enum { move, release } kind;
    engine::Vec3 at;
  };
  bool apply(const ScriptCommand& c, std::uint64_t frame);

  engine::World& world_;
  std::vector<ScriptCommand> commands_;
  std::size_t next_ = 0;
  bool ended_ = false;
  std::deque<Planned> planned_;
  std::vector<std::string> shots_due_;
  std::string error_;
};
