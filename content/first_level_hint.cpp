#include "content/first_level_hint.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "content/blade_designs.h"
#include "content/levels/parts.h"
#include "content/touch_hand.h"
#include "core/GameData.h"
#include "core/blade_rest.h"
#include "core/knife.h"
#include "engine/behaviour.h"
#include "engine/render/graphic.h"
#include "engine/render/shape_renderer.h"
#include "engine/render/text_label.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/tween/ease.h"

namespace content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

// Over the play field (up to 45) and under the floating texts (50); the hand draws itself higher.
constexpr int text_order = 47;

// The hand's round, in seconds: it comes to the blade, presses it, pulls it back, holds, lets go and
// moves off; then the round starts again.
constexpr double round_time = 3.0;
constexpr Vec2 hand_from{0.95f, -3.7f};                                      // where it comes from
constexpr Vec2 grip{blade_rest_point.x + 0.04f, blade_rest_point.y - 0.1f};  // where it presses
constexpr Vec2 pulled{grip.x + 0.3f, grip.y - 1.55f};                        // where it lets go

float eased(double t, double from, double to) {
  const float p = static_cast<float>(std::clamp((t - from) / (to - from), 0.0, 1.0));
  return engine::ease_at(engine::Ease::in_out_sine, p);
}
Vec2 blend(Vec2 a, Vec2 b, float k) { return a + (b - a) * k; }

constexpr Vec2 rest{blade_rest_point.x, blade_rest_point.y};

// Where the blade faces from `at`, as a held blade turns.
double facing_rest(Vec2 at) { return blade_turn_towards(rest, at); }

class FirstLevelHint : public engine::Behaviour {
 public:
  std::array<engine::ObjectRef, 3> frames;
  engine::ObjectRef hand, band, ghost;

  void awake() override {
    for (GameObject* g : ghost->children()) {
      for (engine::Graphic* gr : g->get_components<engine::Graphic>()) ghost_parts_.push_back(gr);
    }
  }

  void update() override {
    bool held = false;
    for (GameObject* g : world().find_with_tag("knife")) {
      const knife* k = g->get_component<knife>();
      if (!k) continue;
      if (k->bodyCol && k->bodyCol->enabled()) {  // released beyond a tap: the try's first shot
        world().destroy(game_object());
        return;
      }
      held = held || (k->points && k->points->active_self());
    }
    // While the player holds the blade the hand waits, and starts its round afresh afterwards.
    hand->set_active(!held);
    band->set_active(false);
    ghost->set_active(false);
    if (held) {
      t_ = 0;
      return;
    }
    t_ = std::fmod(t_ + world().delta_time(), round_time);
    pose();
  }

 private:
  double t_ = 0;
  std::vector<engine::Graphic*> ghost_parts_;

  void pose() {
    // To the blade by 0.55 s; pressed by 0.65; pulled back by 1.55; held to 1.9; let go at 1.95,
    // when a ghost of the blade flies off along the shot; the hand goes back by 2.6.
    Vec2 at = blend(hand_from, grip, eased(t_, 0, 0.55));
    at = blend(at, pulled, eased(t_, 0.65, 1.55));
    at = blend(at, hand_from, eased(t_, 2.0, 2.6));
    const int frame = t_ < 0.55 ? 0 : t_ < 0.6 ? 1 : t_ < 1.9 ? 2 : t_ < 1.95 ? 1 : 0;
    for (int k = 0; k < 3; ++k) frames[static_cast<std::size_t>(k)]->set_active(k == frame);
    hand->transform().set_position({at.x, at.y, 0});
    if (t_ <= 0.65 || t_ >= 2.3) return;
    // The blade under the finger, turned to face its rest, and a band back to the rest.
    const Vec2 held = blend(grip, pulled, eased(t_, 0.65, 1.55));
    const float flight = static_cast<float>(std::clamp((t_ - 1.95) / 0.35, 0.0, 1.0));
    const Vec2 blade = blend(held, rest + (rest - pulled) * 1.6f, flight);
    ghost->set_active(true);
    ghost->transform().set_position({blade.x, blade.y, 0});
    ghost->transform().set_rotation(facing_rest(pulled));
    for (engine::Graphic* gr : ghost_parts_) {
      Color c = gr->color();
      c.a = 0.8f * (1 - flight);
      gr->set_color(c);
    }
    if (flight > 0) return;
    const Vec2 d = held - rest;
    band->set_active(true);
    band->transform().set_position({rest.x + d.x / 2, rest.y + d.y / 2, 0});
    band->transform().set_rotation(facing_rest(held));
    band->get_component<engine::RectRenderer>()->size = {0.05f, d.length()};
  }
};

engine::TextLabel& line(GameObject& parent, const char* name, const char* str, Vec2 pos, float size, Color c,
                        bool bold) {
  GameObject& g = make_group(parent, name, pos);
  auto& label = g.add_component<engine::TextLabel>(str, size, c);
  label.bold = bold;
  label.sorting_order = text_order;
  label.shadow = {{size * 0.05f, -size * 0.07f}, Color{0, 0, 0, 0.5f}};
  return label;
}

}  // namespace

void add_first_level_hint(GameObject& level_root) {
  GameObject& hint = make_group(level_root, "FirstLevelHint", {});
  // Between the lowest reach of the first level's fruits (y -0.75) and the tip of the resting blade.
  GameObject& panel = make_group(hint, "Panel", {0, -1.25f});
  panel.add_component<engine::CapsuleRenderer>(Vec2{6.2f, 0.82f}, Color{0.02f, 0.04f, 0.1f, 0.6f})
      .sorting_order = text_order - 1;
  line(panel, "Shoot", "Pull the blade back and let go", {0, 0.17f}, 0.3f, Color{1, 1, 1, 1}, true);
  line(panel, "Rule", "Slice every fruit - a miss or a bomb ends the try", {0, -0.2f}, 0.23f,
       Color{1, 0.86f, 0.35f, 1}, false);

  GameObject& ghost = make_group(hint, "Ghost", {});
  draw_blade(ghost, GameData::knifeToSpawn(), 90);  // the blade the player has chosen
  ghost.set_active(false);
  GameObject& band = make_group(hint, "Band", {});
  band.add_component<engine::RectRenderer>(Vec2{0.06f, 1}, Color{1, 1, 1, 0.5f}).sorting_order = 85;
  band.set_active(false);
  GameObject& hand = make_group(hint, "Hand", hand_from);
  FirstLevelHint& h = hint.add_component<FirstLevelHint>();
  const std::array<GameObject*, 3> frames = add_hand_frames(hand);
  for (std::size_t k = 0; k < frames.size(); ++k) h.frames[k] = frames[k];
  h.hand = hand;
  h.band = band;
  h.ghost = ghost;
  // Every object of a level template carries the level's tag, the hand's and the blade's pictures too.
  std::vector<GameObject*> todo{&hint};
  while (!todo.empty()) {
    GameObject* g = todo.back();
    todo.pop_back();
    g->set_tag("level");
    for (GameObject* c : g->children()) todo.push_back(c);
  }
}

}  // namespace content
