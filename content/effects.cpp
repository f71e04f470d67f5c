/*
 * Builds the effect templates of a shot and implements the three behaviours that animate or place
 * them. Each template sits in a function's static variable, so the pointers that other templates
 * and the blade keep to it stay valid, and its lambda furnishes the root object it is handed. Puff
 * drives scale and alpha from its own age, while AlongFlight and ClearOfOthers act once, in awake,
 * on the blade found flying at that moment. Sorting orders stack the layers: decals at -5, the
 * shadow at 1, the trail at 8, fruit halves from 20, splashes and explosion from 29 to 41, texts
 * at 50.
 */
#include "content/effects.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "content/game_over_cause.h"
#include "content/ui_kit.h"
#include "core/bomb_explosion.h"
#include "core/clacs.h"
#include "core/crashEffect.h"
#include "core/flyingBriliance.h"
#include "core/flyingCombo.h"
#include "core/flyingScore.h"
#include "core/half_Fruit.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/synth.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/render/graphic.h"
#include "engine/render/shape_renderer.h"
#include "engine/render/text_label.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

// ------------------------------------------------------------------------------------------ Puff

void Puff::awake() {
  // Saved before apply(0) below overwrites the local scale; every later scale is a multiple of
  // this one.
  base_scale_ = transform().local_scale();
  // The graphics of the puff's own objects, which live and die with it: looked up once, not in
  // every frame of every puff.
  std::vector<GameObject*> todo{&game_object()};
  // Walks the whole subtree with an explicit stack, the puff's own object included. A graphic
  // added after this point is not in the list and will not fade.
  while (!todo.empty()) {
    GameObject* g = todo.back();
    todo.pop_back();
    for (engine::Graphic* gr : g->get_components<engine::Graphic>()) faded_.push_back({gr, gr->color().a});
    for (GameObject* c : g->children()) todo.push_back(c);
  }
  apply(0);
}

void Puff::update() {
  age_ += world().delta_time();
  // Ending before the division and apply keeps progress below 1. A life of zero ends here too, so
  // it never becomes a divisor.
  if (age_ >= life) {
    world().destroy(game_object());
    return;
  }
  const float p = static_cast<float>(age_ / life);
  // Rounds progress down to a whole step. With life 0.3 and 6 steps, an age of 0.12 gives 0.4,
  // then floor(2.4) / 6 = 0.33. The last look shown is 5/6, so a stepped puff disappears with a
  // sixth of its alpha left.
  apply(steps > 0 ? std::floor(p * static_cast<float>(steps)) / static_cast<float>(steps) : p);
}

void Puff::apply(float p) {
  const float s = from_scale + (to_scale - from_scale) * p;
  transform().set_local_scale({base_scale_.x * s, base_scale_.y * (across_only ? 1 : s), base_scale_.z});
  for (const auto& [gr, alpha] : faded_) {
    Color c = gr->color();
    // Computed from the saved alpha, not the current one, so the fade does not compound from frame
    // to frame.
    c.a = alpha * (1 - p);
    gr->set_color(c);
  }
}

// ----------------------------------------------------------------------------------- AlongFlight

namespace {
// The flying blade, if there is one: the object tagged "knife" whose body moves.
GameObject* flying_blade(engine::World& w) {
  // A blade at rest carries the same tag, so speed tells them apart. If several move, the first
  // one found is taken.
  for (GameObject* g : w.find_with_tag("knife")) {
    if (auto* b = g->get_component<engine::Body>(); b && b->velocity().length() > 1e-3f) return g;
  }
  return nullptr;
}
}  // namespace

void AlongFlight::awake() {
  GameObject* blade = flying_blade(world());
  if (!blade || !streak) return;
  // The blade's up axis points along its flight (it was turned towards its rest point when aimed).
  transform().set_rotation(blade->transform().rotation());
  // The blade moves in physics steps, one or none a frame: the puffs lie a step's flight apart.
  const float step = static_cast<float>(std::max(world().delta_time(), engine::Physics::fixed_step));
  // The body is there, because flying_blade returns only objects that have one. At 70 units/s and
  // a 0.02 s step this is 1.4 units, so a 0.18 wide streak becomes 1.49 long and is centred 0.7
  // behind the puff.
  const float flown = blade->get_component<engine::Body>()->velocity().length() * step;
  const float width = std::min(streak->size.x, streak->size.y);
  // Back to where the puff before it lies, its round ends meeting the next ones' (overlapped
  // further, the translucent streaks would show brighter joints).
  streak->size = {width, flown + width * 0.5f};
  streak->center = {0, -flown * 0.5f};
}

// --------------------------------------------------------------------------------- ClearOfOthers

void ClearOfOthers::awake() {
  GameObject* blade = flying_blade(world());
  if (!blade) return;
  const double a = blade->transform().rotation() * 3.14159265358979 / 180;
  // The blade's up axis turned by its rotation: 0 degrees gives (0, 1), 90 degrees gives (-1, 0).
  const Vec2 along{static_cast<float>(-std::sin(a)), static_cast<float>(std::cos(a))};
  std::vector<ClearOfOthers*> others = world().find_all_of_type<ClearOfOthers>();
  // Left in the list, this text would overlap itself at every position and always use up all the
  // steps.
  std::erase(others, this);
  const auto overlaps = [this, &others](Vec3 p) {
    for (ClearOfOthers* o : others) {
      const Vec3 q = o->transform().position();
      // Boxes are compared upright, whatever the objects' rotation. Two 0.8 by 0.62 texts are
      // clear once their centres are 0.8 apart in x or 0.62 apart in y; touching edges do not
      // count as overlap.
      if (std::abs(p.x - q.x) < (size.x + o->size.x) * 0.5f &&
          std::abs(p.y - q.y) < (size.y + o->size.y) * 0.5f)
        return true;
    }
    return false;
  };
  // For a text right on top of another and a blade flying straight up, 13 steps (0.65 units) clear
  // the height of 0.62. After 30 steps, 1.5 units, the text stays where it got to, even if it
  // still overlaps.
  Vec3 p = transform().position();
  // A few small steps at most: a shot's texts lie along its path, and each moves on from the last.
  for (int step = 0; step < 30 && overlaps(p); ++step)
    p = {p.x + along.x * 0.05f, p.y + along.y * 0.05f, p.z};
  transform().set_position(p);
}

namespace {

constexpr Color juice{1.0f, 0.55f, 0.08f, 1};
constexpr Color peel{1.0f, 0.5f, 0.0f, 1};
constexpr Color flesh{1.0f, 0.9f, 0.55f, 1};

// A half disc of `radius` on the left (x < 0) or right side of the origin.
std::vector<Vec2> half_disc(float radius, bool left) {
  std::vector<Vec2> pts;
  const float pi = 3.14159265f;
  for (int k = 0; k <= 16; ++k) {
    // Runs from the top, at 90 degrees, round the chosen side to the bottom. Both ends lie on x =
    // 0, so the edge joining them is the flat cut.
    const float a = pi / 2 + (left ? 1.0f : -1.0f) * pi * static_cast<float>(k) / 16.0f;
    pts.push_back({radius * std::cos(a), radius * std::sin(a)});
  }
  return pts;
}

// A blot of `lobes` round bumps, `radius` across, for the juice decals.
std::vector<Vec2> blot(float radius, int lobes, float depth) {
  std::vector<Vec2> pts;
  // Six points a lobe put a sample exactly on each tip and in each dip.
  const int n = lobes * 6;
  for (int k = 0; k < n; ++k) {
    const float a = 2 * 3.14159265f * static_cast<float>(k) / static_cast<float>(n);
    // The radius is measured from the centre to a lobe's tip; the dips come in to radius * (1 -
    // depth). For 0.55 and a depth of 0.35 the outline swings between 0.55 and about 0.36.
    const float r = radius * (1 - depth + depth * std::abs(std::cos(a * static_cast<float>(lobes) / 2)));
    pts.push_back({r * std::cos(a), r * std::sin(a)});
  }
  return pts;
}

void droplets(GameObject& root, int count, float distance, float radius, Color c, int order) {
  for (int k = 0; k < count; ++k) {
    // The 0.3 turns the ring off the axes: six drops start at 18 degrees and follow every 60.
    const float a = 2 * 3.14159265f * (static_cast<float>(k) + 0.3f) / static_cast<float>(count);
    GameObject& d = node(root, "drop", {distance * std::cos(a), distance * std::sin(a)});
    d.add_component<engine::CircleRenderer>(radius * (k % 2 ? 0.7f : 1.0f), c).sorting_order = order;
  }
}

engine::ClipPtr burst_sound() {
  static const engine::ClipPtr clip = std::make_shared<engine::AudioClip>(engine::synth::mix(
      "burst", engine::synth::noise("squish", 0.18f, 0.35f, {.amplitude = 0.5f, .decay = 25}),
      engine::synth::sweep("pop", 420, 160, 0.12f, engine::synth::Wave::sine,
                           {.amplitude = 0.35f, .decay = 30})));
  return clip;
}

const engine::Template& mini_splash_template() {
  static const engine::Template t{"mini_splash", [](GameObject& root) {
                                    droplets(root, 6, 0.35f, 0.06f, juice, 30);
                                    // Scaling the root also moves its child drops outwards: their
                                    // ring of 0.35 grows from 0.21 to 0.56 while they fade.
                                    root.add_component<Puff>(0.3f, 0.6f, 1.6f);
                                  }};
  return t;
}

const engine::Template& splash_template() {
  static const engine::Template t{
      "splash", [](GameObject& root) {
        root.add_component<engine::RingRenderer>(0.45f, 0.08f, Color{1, 0.7f, 0.2f, 0.8f}).sorting_order = 29;
        droplets(root, 9, 0.6f, 0.08f, juice, 30);
        root.add_component<Puff>(0.5f, 0.5f, 1.5f);
      }};
  return t;
}

// A juice decal: a blot behind the play field's objects, faded by clacs.
void decal(GameObject& root, float radius, int lobes, float depth, Color c) {
  auto& r = root.add_component<engine::PolygonRenderer>(blot(radius, lobes, depth), c);
  r.sorting_order = -5;
  root.add_component<clacs>().rend = &r;
}

const engine::Template& large_decal_template() {
  static const engine::Template t{"clacs_1", [](GameObject& root) {
                                    decal(root, 0.55f, 7, 0.35f, {0.7f, 0.3f, 0.04f, 1});
                                  }};
  return t;
}

const engine::Template& small_decal_template() {
  static const engine::Template t{"clacs_2", [](GameObject& root) {
                                    decal(root, 0.32f, 5, 0.5f, {0.85f, 0.42f, 0.05f, 1});
                                  }};
  return t;
}

void fruit_half(GameObject& half, bool left) {
  half.add_component<engine::PolygonRenderer>(half_disc(0.3f, left), peel).sorting_order = 20;
  GameObject& inner = node(half, "flesh");
  // The smaller radius leaves a 0.06 rim of peel along the curve, while at the cut both shapes end
  // on x = 0, so the flesh reaches the edge.
  inner.add_component<engine::PolygonRenderer>(half_disc(0.24f, left), flesh).sorting_order = 21;
  engine::Body& b = half.add_component<engine::Body>();
  b.set_mass(0.5f);
  half.add_component<half_Fruit>();
}

}  // namespace

const engine::Template& shadow_template() {
  static const engine::Template t{
      "shadow", [](GameObject& root) {
        root.set_tag("shadow");
        root.transform().set_local_scale({0.25f, 0.23f, 1});
        GameObject& e = node(root, "ellipse");
        // The flattening sits on the child, so the blade can rescale the root without losing the
        // ellipse. With the root's scale the shadow is about 0.6 by 0.17 in half-widths.
        e.transform().set_local_scale({1, 0.3f, 1});
        e.add_component<engine::CircleRenderer>(2.4f, Color{0, 0, 0, 0.35f}).sorting_order = 1;
      }};
  return t;
}

const engine::Template& comet_puff_template() {
  static const engine::Template t{"comet", [](GameObject& root) {
                                    auto& streak = root.add_component<engine::CapsuleRenderer>(
                                        Vec2{0.18f, 0.18f}, Color{1, 1, 0.85f, 0.55f});
                                    streak.sorting_order = 8;
                                    // AlongFlight gives up without its streak, so this link must
                                    // be set before its awake runs. It changes the renderer's size
                                    // and Puff the object's scale, so the two do not overwrite
                                    // each other.
                                    root.add_component<AlongFlight>().streak = &streak;
                                    root.add_component<Puff>(0.3f, 1.0f, 0.15f, true, 6);
                                  }};
  return t;
}

const engine::Template& burst_template() {
  static const engine::Template t{"burst", [](GameObject& root) {
                                    crashEffect& e = root.add_component<crashEffect>();
                                    GameObject& left = node(root, "LeftHalf", {-0.03f, 0});
                                    GameObject& right = node(root, "RightHalf", {0.03f, 0});
                                    fruit_half(left, true);
                                    fruit_half(right, false);
                                    // The halves are this burst's own children, whereas the
                                    // effects below are pointers to shared templates.
                                    e.LeftHalf = left;
                                    e.RightHalf = right;
                                    e.mini_splash_effekt = &mini_splash_template();
                                    e.splash_effekt = &splash_template();
                                    e.clacs_effekt_1 = &large_decal_template();
                                    e.clacs_effekt_2 = &small_decal_template();
                                    root.add_component<engine::AudioSource>(burst_sound());
                                  }};
  return t;
}

const engine::Template& explosion_template() {
  static const engine::Template t{
      "explosion", [](GameObject& root) {
        root.add_component<bomb_explosion>();
        root.add_component<GameOverCauseMark>(true);  // the try ends by this bomb, not by a miss
        // Each part has its own node and Puff, so it ends on its own time (0.35, 0.5, 1.4 and 4
        // seconds) and takes only its node with it. A Puff on the root would also gather these
        // graphics and compete for their alpha.
        GameObject& flash = node(root, "flash");
        flash.add_component<engine::CircleRenderer>(0.6f, Color{1, 0.9f, 0.5f, 0.95f}).sorting_order = 40;
        flash.add_component<Puff>(0.35f, 0.5f, 2.2f);
        GameObject& ring = node(root, "ring");
        ring.add_component<engine::RingRenderer>(0.7f, 0.12f, Color{1, 0.45f, 0.1f, 0.9f}).sorting_order = 41;
        ring.add_component<Puff>(0.5f, 0.6f, 2.6f);
        GameObject& smoke = node(root, "smoke");
        droplets(smoke, 7, 0.55f, 0.3f, Color{0.3f, 0.3f, 0.32f, 0.7f}, 39);
        smoke.add_component<Puff>(1.4f, 0.6f, 1.8f);
        GameObject& scorch = node(root, "scorch");
        scorch.add_component<engine::PolygonRenderer>(blot(0.7f, 9, 0.3f), Color{0.1f, 0.08f, 0.08f, 0.6f})
            .sorting_order = -5;
        scorch.add_component<Puff>(4.0f, 1.0f, 1.1f);
      }};
  return t;
}

namespace {

// Outlined in a dark rim, so that it reads over fruit and on the lightest and darkest backgrounds.
template <class Text>
engine::TextLabel& floating_text(GameObject& root, const char* text, float size, Color color) {
  auto& label = root.add_component<engine::TextLabel>(text, size, color);
  label.bold = true;
  label.sorting_order = 50;
  ui::outlined(label);
  // Text can be any behaviour with a TMP member that accepts the label.
  root.add_component<Text>().TMP = &label;
  return label;
}

}  // namespace

const engine::Template& flying_score_template() {
  static const engine::Template t{"flyingScore", [](GameObject& root) {
                                    floating_text<flyingScore>(root, "+1", 0.5f, {1, 0.95f, 0.4f, 1});
                                    // Only score texts carry this, so they make room for each
                                    // other but neither avoid nor move the combo and praise texts.
                                    root.add_component<ClearOfOthers>().size = {0.8f, 0.62f};
                                  }};
  return t;
}

const engine::Template& flying_combo_template() {
  static const engine::Template t{"flyingCombo", [](GameObject& root) {
                                    floating_text<flyingCombo>(root, "Combo X2", 0.6f, {1, 0.72f, 0.28f, 1});
                                  }};
  return t;
}

const engine::Template& flying_briliance_template() {
  static const engine::Template t{"flyingBriliance", [](GameObject& root) {
                                    floating_text<flyingBriliance>(root, "", 0.85f, {0.5f, 1, 0.6f, 1});
                                  }};
  return t;
}

}  // namespace content
