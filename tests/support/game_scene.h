#pragma once
// The real game scene in a test's world, with fakes for the platform's services, a press-and-release
// on a named button through the pointer, and a stand-in for shots (until the blades do it
// themselves): bursting fruits, counting their points and making the blade's decision.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/game_scene.h"
#include "core/GameData.h"
#include "core/UI_manager.h"
#include "core/respawner.h"
#include "engine/audio/audio.h"
#include "engine/audio/silent_audio.h"
#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/text_label.h"
#include "engine/scene/world.h"
#include "support/frame_hooks.h"

namespace test {

struct FakeShare : engine::ShareService {
  std::vector<std::pair<std::string, std::string>>* log;
  explicit FakeShare(std::vector<std::pair<std::string, std::string>>* l) : log(l) {}
  void share(const std::string& subject, const std::string& text) override {
    log->emplace_back(subject, text);
  }
  std::string notice() const override { return log->empty() ? "" : "Link copied"; }
};
struct FakeAddresses : engine::AddressService {
  std::vector<std::string>* log;
  explicit FakeAddresses(std::vector<std::string>* l) : log(l) {}
  void open(const std::string& address) override { log->push_back(address); }
};
struct FakeVibration : engine::VibrationService {
  std::vector<std::int64_t>* log;
  explicit FakeVibration(std::vector<std::int64_t>* l) : log(l) {}
  void vibrate(std::int64_t ms) override { log->push_back(ms); }
};

class GameScene {
 public:
  engine::World world;
  std::vector<std::pair<std::string, std::string>> shared;
  std::vector<std::string> opened;
  std::vector<std::int64_t> vibrations;
  std::shared_ptr<engine::ManualLocalClock> clock = std::make_shared<engine::ManualLocalClock>();

  /// `saved` is written to the store before the scene is built: an in-memory one, or the one kept in
  /// `store_dir` when given.
  explicit GameScene(std::initializer_list<std::pair<const char*, int>> saved = {},
                     const std::filesystem::path& store_dir = {}) {
    world.log().set_sink([](engine::LogLevel, std::string_view) {});
    if (!store_dir.empty()) world.set_prefs(engine::Prefs(store_dir, world.log()));
    for (auto& [key, value] : saved) world.prefs().set_int(key, value);
    engine::Platform& p = world.system<engine::Platform>();
    p.set_share(std::make_unique<FakeShare>(&shared));
    p.set_addresses(std::make_unique<FakeAddresses>(&opened));
    p.set_vibration(std::make_unique<FakeVibration>(&vibrations));
    p.set_clock(clock);
    content::build_game_scene(world);
    hooks_ = &world.create_object("test hooks").add_component<testing_support::FrameHooks>();
  }

  /// Runs `action` in the update phase of the next frame (where game code acts) and steps it.
  void in_frame(std::function<void()> action) {
    hooks_->on_update = [hooks = hooks_, action] {
      std::function<void()> run = action;  // clearing the hook below destroys this lambda
      hooks->on_update = nullptr;
      run();
    };
    world.step_frame();
  }

  respawner& r() { return *respawner::i(); }
  UI_manager& ui() { return *UI_manager::i(); }

  /// Any object of the scene by name, shown or not.
  engine::GameObject& object(const std::string& name) {
    for (engine::GameObject* g : world.objects()) {
      if (g->name() == name && !g->destroy_pending()) return *g;
    }
    ADD_FAILURE() << "no object named " << name;
    throw std::runtime_error("no object named " + name);
  }
  bool shown(const std::string& name) { return object(name).active_in_hierarchy(); }
  std::string text(const std::string& name) { return object(name).get_component<engine::TextLabel>()->text; }

  /// Presses and releases the pointer on the named object's centre (two frames).
  void tap(const std::string& name) { tap(object(name)); }
  void tap(engine::GameObject& g) {
    engine::Affine m;
    ASSERT_TRUE(engine::local_to_view(g, engine::Camera::main(), m)) << g.name();
    const engine::Vec3 p = m.apply({0, 0, 0});
    world.input().push_pointer_down({p.x, p.y});
    world.input().push_pointer_up({p.x, p.y});
    world.step_frames(2);
  }

  /// Steps frames until `done` holds (at most `limit`); returns the frames stepped.
  template <class F>
  int frames_until(F done, int limit = 2000) {
    int n = 0;
    while (!done() && n < limit) {
      world.step_frame();
      ++n;
    }
    return n;
  }

  std::size_t count(const char* tag) const { return world.find_with_tag(tag).size(); }
  std::vector<std::string> sounds() {
    std::vector<std::string> out;
    for (auto& p : world.system<engine::Audio>().silent()->played()) out.push_back(p.clip);
    return out;
  }
  /// The clip of the last sound started, or "" when none was.
  std::string last_sound() {
    const auto& played = world.system<engine::Audio>().silent()->played();
    return played.empty() ? std::string() : played.back().clip;
  }
  std::size_t sound_count() { return world.system<engine::Audio>().silent()->played().size(); }

  // --- the shot stand-in ---
  /// Bursts `n` fruits as one shot, inside the current frame: the k-th adds k points; each starts a
  /// fruit check on the controller, as a fruit does when it bursts (its object is gone at the end of
  /// the frame). Call it from in_frame.
  void burst(std::size_t n) {
    std::vector<engine::GameObject*> fruits = world.find_with_tag("fruit");
    ASSERT_LE(n, fruits.size());
    for (std::size_t k = 1; k <= n; ++k) {
      for (std::size_t p = 0; p < k; ++p) r().ScoreCount();
      world.destroy(*fruits[k - 1]);
      r().start_routine(r().ChekFruitsRutine());
    }
  }
  void burst_all() { burst(count("fruit")); }
  /// A frame in which `n` fruits burst.
  void shot(std::size_t n) {
    in_frame([this, n] { burst(n); });
  }
  /// A real shot: presses the resting blade, pulls it down and a little right over a few frames and
  /// lets it go (the release takes effect in the next frame stepped).
  void pull_and_release() { pull_to({0.45f, -4.8f}); }
  /// A real shot at the world point `target`: the blade pulled 2 units the other way.
  void shoot_at(engine::Vec2 target) {
    const engine::Vec2 rest{0, -2.55f};
    const engine::Vec2 d = target - rest;
    pull_to(rest - d * (2 / d.length()));
  }
  /// Presses the resting blade, drags it to the world point `to` over three frames and lets go there
  /// (the release takes effect in the next frame stepped). A point within the rest's reach is a tap.
  void pull_to(engine::Vec2 to) {
    engine::Camera* cam = engine::Camera::main();
    auto at = [cam](engine::Vec2 p) { return cam->world_to_screen({p.x, p.y, 0}); };
    const engine::Vec2 rest{0, -2.55f};
    world.input().push_pointer_down(at(rest));
    world.step_frame();
    for (int k = 1; k <= 3; ++k) {
      world.input().push_pointer_move(at(rest + (to - rest) * (static_cast<float>(k) / 3)));
      world.step_frame();
    }
    world.input().push_pointer_up(at(to));
  }

  /// The blade's decision: a shot with no hit, or one that touched a bomb, ends the attempt.
  void decide(int hits) {
    if (hits == 0 || r().isBomb) r().GameOver();
  }

 private:
  testing_support::FrameHooks* hooks_ = nullptr;
};

}  // namespace test
