#pragma once
// A playable scene for shot tests: the camera where the game has it, the UI hub with its texts and
// a silent sound source, the controller with the sixteen real blades and a test level, and a
// recording vibrator. Helpers press, drag and release the pointer at world points.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/blades.h"
#include "content/levels/parts.h"
#include "content/view.h"
#include "core/UI_manager.h"
#include "core/knife.h"
#include "core/respawner.h"
#include "engine/audio/audio.h"
#include "engine/audio/silent_audio.h"
#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "engine/render/text_label.h"
#include "engine/scene/world.h"

namespace test {

struct RecordingVibration : engine::VibrationService {
  struct Pulse {
    std::int64_t ms;
    double time;
  };
  std::vector<Pulse> pulses;
  void vibrate(std::int64_t ms) override { pulses.push_back({ms, engine::World::current().time()}); }
};

inline engine::ClipPtr named_clip(const char* name) {
  auto c = std::make_shared<engine::AudioClip>();
  c->name = name;
  c->samples.assign(64, 0.0f);
  return c;
}

/// A level builder: fills in the root of the test level (already tagged "level").
using LevelBuild = std::function<void(engine::GameObject& root)>;

/// Fruits in a vertical line above the rest point, at x = 0 and y = first, first + gap, ...
inline LevelBuild fruits_in_a_line(int n, float first = -1.0f, float gap = 0.62f) {
  return [=](engine::GameObject& root) {
    for (int k = 0; k < n; ++k) make_fruit(root, {0, first + gap * static_cast<float>(k)});
  };
}

struct ShotScene {
  engine::World world;
  RecordingVibration* vibration = nullptr;
  engine::Camera* cam = nullptr;
  UI_manager* ui = nullptr;
  respawner* r = nullptr;
  engine::TextLabel* score_text = nullptr;
  engine::TextLabel* coins_text = nullptr;
  engine::Template level;
  std::vector<engine::Template> blades = content::blade_templates();

  explicit ShotScene(LevelBuild build = fruits_in_a_line(3), float camera_z = content::camera_z)
      : level{"test level", [build](engine::GameObject& root) {
                root.set_tag("level");
                build(root);
              }} {
    auto v = std::make_unique<RecordingVibration>();
    vibration = v.get();
    world.system<engine::Platform>().set_vibration(std::move(v));

    engine::GameObject& camera = world.create_object("Main Camera");
    cam = &content::add_main_camera(camera);
    camera.transform().set_position({content::view_centre.x, content::view_centre.y, camera_z});

    engine::GameObject& hub = world.create_object("UI");
    // The texts are only read by the tests: hidden, they stay out of the pictures.
    score_text = &world.create_object("Score_text", &hub).add_component<engine::TextLabel>();
    coins_text = &world.create_object("Coins_text", &hub).add_component<engine::TextLabel>();
    score_text->game_object().set_active(false);
    coins_text->game_object().set_active(false);
    auto& source = hub.add_component<engine::AudioSource>(named_clip("click"));
    ui = &hub.add_component<UI_manager>();
    ui->Score_text = score_text;
    ui->Coins_text = coins_text;
    ui->ButtonClic = &source;
    ui->negativButtonClick = named_clip("negative");
    ui->bowLoading = named_clip("bowLoading");
    ui->Bomb = named_clip("Bomb");
    ui->miss = named_clip("miss");

    engine::Template controller{"controller", [this](engine::GameObject& g) {
                                  respawner& c = g.add_component<respawner>();
                                  for (const engine::Template& t : blades) c.knifes.push_back(&t);
                                  c.Levels.assign(301, &level);
                                  auto screen = [&g](const char* name) {
                                    engine::GameObject& s = g.world().create_object(name, &g);
                                    s.set_active(false);
                                    return engine::ObjectRef(s);
                                  };
                                  c.MainPannel = screen("MainPannel");
                                  c.LevelCompletePannel = screen("LevelCompletePannel");
                                  c.GameOverPannel = screen("GameOverPannel");
                                  c.QuitPannel = screen("QuitPannel");
                                  c.GPbackButton = screen("GPbackButton");
                                  c.missfon = screen("missfon");
                                }};
    r = world.instantiate(controller).get_component<respawner>();
  }

  /// Play: the level is loaded and the first blade placed.
  void play() {
    r->startFirstLevel();
    world.step_frame();
  }

  knife* blade() const { return world.find_first_of_type<knife>(); }
  std::size_t count_of(const char* tag) const { return world.find_with_tag(tag).size(); }

  engine::Vec2 screen(engine::Vec2 w) const { return cam->world_to_screen({w.x, w.y, 0}); }
  /// The pointer's world point on the camera's plane for the screen pixel of world point `w`.
  engine::Vec3 pointer_world(engine::Vec2 w) const { return cam->screen_to_world(screen(w)); }

  void press(engine::Vec2 w) {
    world.input().push_pointer_down(screen(w));
    world.step_frame();
  }
  void drag(engine::Vec2 w) {
    world.input().push_pointer_move(screen(w));
    world.step_frame();
  }
  void release(engine::Vec2 w) {
    world.input().push_pointer_up(screen(w));
    world.step_frame();
  }
  /// Presses the resting blade, pulls it to `to` over a few frames and releases it there.
  void shoot_from(engine::Vec2 to) {
    press({0, -2.55f});
    for (int k = 1; k <= 3; ++k) {
      const float f = static_cast<float>(k) / 3.0f;
      drag({to.x * f, -2.55f + (to.y + 2.55f) * f});
    }
    release(to);
  }

  engine::SilentAudio& audio() { return *world.system<engine::Audio>().silent(); }
  int plays_of(const std::string& clip) {
    int n = 0;
    for (const auto& p : audio().played()) n += p.clip == clip;
    return n;
  }
};

}  // namespace test
