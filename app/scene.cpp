// A stand-in scene until the game's own is built: a few shapes, texts and a button, so that the
// window and the screenshot have something to show.
#include "app/scene.h"

#include <memory>

#include "engine/audio/audio_source.h"
#include "engine/audio/synth.h"
#include "engine/behaviour.h"
#include "engine/render/button.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/shape_renderer.h"
#include "engine/render/text_label.h"
#include "engine/scene/world.h"

namespace {

using namespace engine;

// Turns its object at a steady rate (degrees per second of game time).
struct Spin : Behaviour {
  float rate = 30;
  void update() override { transform().rotate(rate * static_cast<float>(world().delta_time())); }
};

GameObject& fruit(World& w, GameObject* parent, Vec3 pos, Color skin) {
  GameObject& f = w.create_object("fruit", parent);
  f.transform().set_local_position(pos);
  f.add_component<CircleRenderer>(0.45f, skin);
  GameObject& leaf = w.create_object("leaf", &f);
  leaf.transform().set_local_position({0.1f, 0.45f, 0});
  leaf.add_component<PolygonRenderer>(std::vector<Vec2>{{0, 0}, {0.3f, 0.15f}, {0.05f, 0.25f}}, Color{0.2f, 0.7f, 0.2f, 1});
  return f;
}

}  // namespace

void build_game_scene(World& world) {
  GameObject& cam = world.create_object("Main Camera");
  cam.transform().set_position({0, 0, -10});
  cam.add_component<Camera>().background = {0.09f, 0.16f, 0.2f, 1};

  // A turning platform with fruits on it, and a bomb.
  GameObject& platform = world.create_object("platform");
  platform.transform().set_position({0, 1.2f, 0});
  platform.add_component<RectRenderer>(Vec2{3.6f, 0.18f}, Color{0.55f, 0.4f, 0.3f, 1});
  platform.add_component<Spin>();
  fruit(world, &platform, {-1.3f, 0.6f, 0}, {1, 0.55f, 0.1f, 1});
  fruit(world, &platform, {1.3f, 0.6f, 0}, {0.9f, 0.15f, 0.2f, 1});
  GameObject& bomb = world.create_object("bomb", &platform);
  bomb.transform().set_local_position({0, -0.65f, 0});
  bomb.add_component<CircleRenderer>(0.4f, Color{0.12f, 0.12f, 0.14f, 1});
  world.create_object("fuse", &bomb).add_component<RingRenderer>(0.4f, 0.06f, Color{0.9f, 0.3f, 0.1f, 1});

  // The blade at its rest point.
  GameObject& blade = world.create_object("knife");
  blade.transform().set_position({0, -2.5f, 0});
  blade.transform().set_rotation(90);
  blade.add_component<CapsuleRenderer>(Vec2{1.4f, 0.22f}, Color{0.85f, 0.88f, 0.92f, 1});

  GameObject& title = world.create_object("title");
  title.transform().set_position({0, 3.6f, 0});
  title.add_component<TextLabel>("Zandoro", 0.7f, Color{1, 0.9f, 0.4f, 1}).bold = true;

  // Screen: a top bar with the level and coins, and a button that turns the platform the other way.
  GameObject& canvas = world.create_object("Canvas");
  canvas.add_component<Canvas>();
  GameObject& bar = world.create_object("bar", &canvas);
  bar.transform().set_local_position({0, 445, 0});
  bar.add_component<RectRenderer>(Vec2{540, 70}, Color{0, 0, 0, 0.45f});
  GameObject& level = world.create_object("Level_text", &bar);
  level.transform().set_local_position({-250, 0, 0});
  level.add_component<TextLabel>("Level 1", 30).align = TextAlign::left;
  GameObject& coins = world.create_object("Coins_text", &bar);
  coins.transform().set_local_position({250, 0, 0});
  coins.add_component<TextLabel>("0", 30, Color{1, 0.85f, 0.2f, 1}).align = TextAlign::right;

  auto click = std::make_shared<AudioClip>(synth::tone("click", 1400, 0.04f, synth::Wave::triangle, {.amplitude = 0.4f, .decay = 60}));
  AudioSource& sound = canvas.add_component<AudioSource>(click);
  GameObject& button = world.create_object("reverse", &canvas);
  button.transform().set_local_position({0, -400, 0});
  Spin* spin = platform.get_component<Spin>();
  add_button(button, {220, 70}, {0.2f, 0.45f, 0.5f, 1}, [spin, &sound] {
    spin->rate = -spin->rate;
    sound.play();
  }, "Reverse", 30);
}
