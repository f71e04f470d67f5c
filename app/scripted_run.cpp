// `zandoro run --script FILE`: the real game, headless, at the fixed frame step, with its input read
// from a script (app/script.h). After each frame in which something the script's reader cares about
// changed, one JSON line says what it is now.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/commands.h"
#include "app/game_setup.h"
#include "app/script.h"
#include "app/script_player.h"
#include "app/user_files.h"
#include "core/GameData.h"
#include "core/respawner.h"
#include "engine/folder_lock.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/image.h"
#include "engine/render/render_system.h"
#include "engine/render/sdl_renderer.h"
#include "engine/scene/world.h"

namespace {

// The screens the output lists, in this order, when shown.
constexpr const char* screen_names[] = {
    "MainPannel",     "SettingsPannel", "KnifesPannel", "LevelCompletePannel",
    "GameOverPannel", "QuitPannel",     "AdCard"};
// The defaulted comparison covers every field, so a field added here also decides when a new line
// is printed. Frame number and time stay out, since they change on every frame and would make
// every state differ.
struct State {
  std::vector<std::string> screens;
  int score = 0, coins = 0, level = 0;
  std::size_t knives = 0, fruits = 0;
  friend bool operator==(const State&, const State&) = default;
};

// Entry k of screens must belong to entry k of screen_names, since the name is looked up by the
// same index.
State read_state(engine::World& world, const std::vector<engine::ObjectRef>& screens) {
  State s;
  for (std::size_t k = 0; k < screens.size(); ++k) {
    // A null reference counts as a screen that is not shown. The test covers the whole hierarchy,
    // so a panel under a hidden parent is left out as well.
    if (engine::GameObject* g = screens[k].get(); g && g->active_in_hierarchy())
      s.screens.push_back(screen_names[k]);
  }
  respawner::with_i([&s](respawner& r) { s.score = r.Score; });
  s.coins = GameData::Coins();
  s.level = GameData::Level();
  s.knives = world.find_with_tag("knife").size();
  s.fruits = world.find_with_tag("fruit").size();
  return s;
}

void print_state(std::uint64_t frame, double t, const State& s) {
  std::string screens;
  for (const std::string& n : s.screens) screens += (screens.empty() ? "\"" : ",\"") + n + "\"";
  std::printf(
      "{\"frame\":%llu,\"t\":%.6g,\"screens\":[%s],\"Score\":%d,\"Coins\":%d,\"Level\":%d,\"knife\":%zu,\"fruit\":%zu}\n",
      static_cast<unsigned long long>(frame), t, screens.c_str(), s.score, s.coins, s.level, s.knives,
      s.fruits);
}

// Draws the screenshots a script asked for in the frame just run. False: one could not be written
// (a message was printed).
class Screenshots {
 public:
  explicit Screenshots(std::string dir) : dir_(std::move(dir)) {}
  bool take(engine::World& world, std::vector<std::string>& due) {
    for (const std::string& name : due) {
      // Made at the first screenshot and kept for later ones, so a script without screenshots
      // never creates a renderer.
      if (!renderer_) renderer_ = engine::SdlRenderer::offscreen(540, 960);
      world.system<engine::RenderSystem>().draw(*renderer_);
      const std::string file = (std::filesystem::path(dir_) / (name + ".png")).string();
      std::string error;
      // The pixels are read before present, because SDL does not keep the drawn picture valid
      // after it.
      const bool ok = engine::save_png(renderer_->read_pixels(), file, error);
      renderer_->present();
      if (!ok) {
        std::fprintf(stderr, "zandoro: %s\n", error.c_str());
        return false;
      }
    }
    // Without this, the next frame would take the same screenshots again.
    due.clear();
    return true;
  }

 private:
  std::string dir_;
  std::unique_ptr<engine::SdlRenderer> renderer_;
};

int run(const GameOptions& game, const std::string& script, const std::vector<ScriptCommand>& commands,
        const std::string& shots_dir) {
  engine::FolderLock lock;  // outlives the world, whose end writes the saved state
  // A non-empty result is the reason the lock was not obtained; the run stops before a world
  // exists.
  if (const std::string busy = lock_saved_state(game, SavedPrefs::only_asked, lock); !busy.empty()) {
    std::fprintf(stderr, "zandoro: %s\n", busy.c_str());
    return 2;
  }
  engine::World world;
  prepare_world(world, game, SavedPrefs::only_asked);
  std::vector<engine::ObjectRef> screens;
  // The lookup also finds hidden objects, so panels closed at the start can be followed later. A
  // name that is not found still fills its slot with null, which keeps the indexes matched to
  // screen_names.
  for (const char* name : screen_names) screens.emplace_back(find_named_object(world, name));

  ScriptPlayer player(world, commands);
  Screenshots shots(shots_dir);
  // Empty until the first frame has run, so that frame always prints a line.
  std::optional<State> last;
  for (;;) {
    // The order matters: input goes in, the frame runs, its screenshots are taken, then the state
    // is read. An ended script leaves the loop before another step.
    const ScriptPlayer::Feed feed = player.before_frame();
    if (feed == ScriptPlayer::Feed::failed) {
      std::fprintf(stderr, "zandoro: %s:%s\n", script.c_str(), player.error().c_str());
      return 2;
    }
    if (feed == ScriptPlayer::Feed::ended) break;
    world.step_frame();
    if (!shots.take(world, player.screenshots_due())) return 2;
    State s = read_state(world, screens);
    // If the state holds from frame 1 to 59 and a coin is gained in frame 60, only frames 1 and 60
    // print.
    if (!last || !(*last == s)) {
      print_state(world.clock().frame(), world.time(), s);
      last = std::move(s);
    }
  }
  std::fflush(stdout);
  return 0;
}

}  // namespace

// Everything that can be checked beforehand is checked before the world is built, so a bad script
// or directory fails without playing a frame.
int run_script(const GameOptions& game, const std::string& script, const std::string& shots_dir) {
  std::vector<ScriptCommand> commands;
  std::string why;
  if (!load_script(script, commands, why)) {
    std::fprintf(stderr, "zandoro: %s\n", why.c_str());
    return 2;
  }
  // Looks through the whole script first; otherwise a screenshot at 300 s would fail only after
  // 300 s of play.
  for (const ScriptCommand& c : commands) {
    if (c.kind == ScriptCommand::screenshot && shots_dir.empty()) {
      std::fprintf(stderr, "zandoro: %s:%d: \"screenshot\" needs a directory: --shots DIR\n", script.c_str(),
                   c.line);
      return 2;
    }
  }
  if (!shots_dir.empty()) {
    std::error_code ec;
    // A directory that already exists is no error here, which is why writing to it is tested
    // separately below.
    std::filesystem::create_directories(shots_dir, ec);
    if (ec) {
      std::fprintf(stderr, "zandoro: cannot make the directory %s: %s\n", shots_dir.c_str(),
                   ec.message().c_str());
      return 2;
    }
    if (!writable_directory(shots_dir, why)) {
      std::fprintf(stderr, "zandoro: cannot write screenshots to %s: %s\n", shots_dir.c_str(), why.c_str());
      return 2;
    }
  }
  return run_guarded([&] { return run(game, script, commands, shots_dir); });
}
