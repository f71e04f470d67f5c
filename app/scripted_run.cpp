// `zandoro run --script FILE`: the real game, headless, at the fixed frame step, with its input read
// from a script (app/script.h). After each frame in which something the script's reader cares about
// changed, one JSON line says what it is now.
#include <cstdio>
#include <deque>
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
#include "app/user_files.h"
#include "core/GameData.h"
#include "core/respawner.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/image.h"
#include "engine/render/render_system.h"
#include "engine/regular_file.h"
#include "engine/render/sdl_renderer.h"
#include "engine/scene/world.h"

namespace {

// The screens the output lists, in this order, when shown.
constexpr const char* screen_names[] = {"MainPannel",     "SettingsPannel", "KnifesPannel", "LevelCompletePannel",
                                        "GameOverPannel", "QuitPannel",     "AdCard"};
// Where a blade rests, and how long a pull drags it (frames of 1/60 s: 0.2 s).
constexpr engine::Vec3 blade_rest{0, -2.5f, 0};
constexpr int pull_frames = 12;
// A script is a few hundred bytes; anything near this is not one.
constexpr std::size_t max_script_bytes = 16 << 20;

struct State {
  std::vector<std::string> screens;
  int score = 0, coins = 0, level = 0;
  std::size_t knives = 0, fruits = 0;
  friend bool operator==(const State&, const State&) = default;
};

engine::GameObject* find_any(engine::World& world, const std::string& name) {
  if (engine::GameObject* g = world.find(name)) return g;
  for (engine::GameObject* g : world.objects()) {
    if (g->name() == name) return g;
  }
  return nullptr;
}

State read_state(engine::World& world, const std::vector<engine::ObjectRef>& screens) {
  State s;
  for (std::size_t k = 0; k < screens.size(); ++k) {
    if (engine::GameObject* g = screens[k].get(); g && g->active_in_hierarchy()) s.screens.push_back(screen_names[k]);
  }
  if (respawner* r = respawner::i()) s.score = r->Score;
  s.coins = GameData::Coins();
  s.level = GameData::Level();
  s.knives = world.find_with_tag("knife").size();
  s.fruits = world.find_with_tag("fruit").size();
  return s;
}

void print_state(std::uint64_t frame, double t, const State& s) {
  std::string screens;
  for (const std::string& n : s.screens) screens += (screens.empty() ? "\"" : ",\"") + n + "\"";
  std::printf("{\"frame\":%llu,\"t\":%.6g,\"screens\":[%s],\"Score\":%d,\"Coins\":%d,\"Level\":%d,\"knife\":%zu,\"fruit\":%zu}\n",
              static_cast<unsigned long long>(frame), t, screens.c_str(), s.score, s.coins, s.level, s.knives, s.fruits);
}

engine::Vec2 to_screen(engine::Vec3 world_point) {
  const engine::Camera* cam = engine::Camera::main();
  return cam ? cam->world_to_screen(world_point) : engine::Vec2{};
}

// A pointer event to send in a later frame (the steps of a pull).
struct Planned {
  std::uint64_t frame;
  enum { move, release } kind;
  engine::Vec3 at;
};

class Runner {
 public:
  Runner(engine::World& world, std::string script, std::string shots) : world_(world), script_(std::move(script)), shots_(std::move(shots)) {}

  // Sends the command to the world's input (or takes the screenshot after the frame). False: the
  // run cannot go on (a message was printed).
  bool apply(const ScriptCommand& c, std::uint64_t frame) {
    engine::Input& in = world_.input();
    switch (c.kind) {
      case ScriptCommand::press: in.push_pointer_down(to_screen({c.x, c.y, 0})); break;
      case ScriptCommand::move: in.push_pointer_move(to_screen({c.x, c.y, 0})); break;
      case ScriptCommand::release: in.push_pointer_up(to_screen({c.x, c.y, 0})); break;
      case ScriptCommand::key: in.push_key_down(c.key_code); break;
      case ScriptCommand::tap: {
        engine::GameObject* g = find_any(world_, c.name);
        engine::Affine m;
        if (!g || !engine::local_to_view(*g, engine::Camera::main(), m)) {
          std::fprintf(stderr, "zandoro: %s:%d: no object named \"%s\" in the scene\n", script_.c_str(), c.line, c.name.c_str());
          return false;
        }
        const engine::Vec3 p = m.apply({0, 0, 0});
        in.push_pointer_down({p.x, p.y});
        in.push_pointer_up({p.x, p.y});  // the input splits these over two frames
        break;
      }
      case ScriptCommand::pull: {
        in.push_pointer_down(to_screen(blade_rest));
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

  void apply_planned(std::uint64_t frame) {
    engine::Input& in = world_.input();
    while (!planned_.empty() && planned_.front().frame <= frame) {
      const Planned& p = planned_.front();
      if (p.kind == Planned::move) {
        in.push_pointer_move(to_screen(p.at));
      } else {
        in.push_pointer_up(to_screen(p.at));
      }
      planned_.pop_front();
    }
  }

  bool busy() const { return !planned_.empty() || !shots_due_.empty(); }

  // Screenshots asked for in this frame, drawn once it has run.
  bool take_screenshots() {
    for (const std::string& name : shots_due_) {
      if (!renderer_) renderer_ = engine::SdlRenderer::offscreen(540, 960);
      world_.system<engine::RenderSystem>().draw(*renderer_);
      const std::string file = (std::filesystem::path(shots_) / (name + ".png")).string();
      std::string error;
      const bool ok = engine::save_png(renderer_->read_pixels(), file, error);
      renderer_->present();
      if (!ok) {
        std::fprintf(stderr, "zandoro: %s\n", error.c_str());
        return false;
      }
    }
    shots_due_.clear();
    return true;
  }

 private:
  engine::World& world_;
  std::string script_, shots_;
  std::deque<Planned> planned_;
  std::vector<std::string> shots_due_;
  std::unique_ptr<engine::SdlRenderer> renderer_;
};

int run(const GameOptions& game, const std::string& script, const std::vector<ScriptCommand>& commands,
        const std::string& shots_dir) {
  engine::World world;
  prepare_world(world, game, SavedPrefs::only_asked);
  std::vector<engine::ObjectRef> screens;
  for (const char* name : screen_names) screens.emplace_back(find_any(world, name));

  Runner runner(world, script, shots_dir);
  std::size_t next = 0;
  std::uint64_t frame = 0;
  std::optional<State> last;
  for (;;) {
    // Commands whose time has come are sent before the frame that begins at that time.
    const double now = world.time();
    bool end = false;
    while (next < commands.size() && commands[next].at <= now + 1e-9) {
      const ScriptCommand& c = commands[next++];
      if (c.kind == ScriptCommand::end) {
        end = true;
        break;
      }
      if (!runner.apply(c, frame + 1)) return 2;
    }
    if (end || (next == commands.size() && !runner.busy() && frame > 0)) break;
    ++frame;
    runner.apply_planned(frame);
    world.step_frame();
    if (!runner.take_screenshots()) return 2;
    State s = read_state(world, screens);
    if (!last || !(*last == s)) {
      print_state(frame, world.time(), s);
      last = std::move(s);
    }
  }
  std::fflush(stdout);
  return 0;
}

}  // namespace

int run_script(const GameOptions& game, const std::string& script, const std::string& shots_dir) {
  engine::FileRead file = engine::read_regular_file(script, max_script_bytes);
  if (file.status != engine::FileRead::read) {
    std::fprintf(stderr, "zandoro: cannot read the script %s: %s\n", script.c_str(), file.why.c_str());
    return 2;
  }
  std::istringstream in(std::move(file.text));
  std::string why;
  ParsedScript parsed = parse_script(in);
  if (const ScriptError* e = std::get_if<ScriptError>(&parsed)) {
    std::fprintf(stderr, "zandoro: %s:%d: %s\n", script.c_str(), e->line, e->message.c_str());
    return 2;
  }
  const auto& commands = std::get<std::vector<ScriptCommand>>(parsed);
  for (const ScriptCommand& c : commands) {
    if (c.kind == ScriptCommand::screenshot && shots_dir.empty()) {
      std::fprintf(stderr, "zandoro: %s:%d: \"screenshot\" needs a directory: --shots DIR\n", script.c_str(), c.line);
      return 2;
    }
  }
  if (!shots_dir.empty()) {
    std::error_code ec;
    std::filesystem::create_directories(shots_dir, ec);
    if (ec) {
      std::fprintf(stderr, "zandoro: cannot make the directory %s: %s\n", shots_dir.c_str(), ec.message().c_str());
      return 2;
    }
    if (!writable_directory(shots_dir, why)) {
      std::fprintf(stderr, "zandoro: cannot write screenshots to %s: %s\n", shots_dir.c_str(), why.c_str());
      return 2;
    }
  }
  return run_guarded([&] { return run(game, script, commands, shots_dir); });
}
