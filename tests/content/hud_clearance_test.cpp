// Nothing of the play field hides under the heads-up display: every fruit and bomb of every level,
// in both start draws, at every frame of a minute of its choreography, drawn clear of the level
// badge, the coin display, the score and the back button as the game lays them out. The levels run
// headless; their shapes are mapped to the screen through the game's camera. Each group also prints
// how far its levels reach (the drawn extent of their fruits and bombs, in world units).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "content/levels/level_templates.h"
#include "content/levels/parts.h"
#include "content/view.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "support/drawn_extent.h"
#include "support/game_scene.h"

namespace {

using test::DrawnOutline;
using test::PixelRect;

#if defined(__SANITIZE_ADDRESS__)
// Under the sanitizers, the first 20 s: they look for memory faults, which the first cycles show;
// the optimised build runs the whole minute.
constexpr double seconds = 20;
#else
constexpr double seconds = 60;
#endif
constexpr int group_size = 10;

struct HudElement {
  std::string name;
  PixelRect rect;
};

// The widest score a level can give: all of its fruits in one shot.
constexpr const char* widest_score = "888";

// The heads-up elements of play, with their widest texts: the last level, five-digit coins and a
// three-digit score. Built in a world of its own, before any level's.
const std::vector<HudElement>& hud() {
  static const std::vector<HudElement> elements = [] {
    test::GameScene s({{"Level", level_slot_count - 1}, {"Coins", 99999}});
    s.tap("startFirstLevel");
    for (engine::GameObject* g : s.object("Score").children()) {  // the score and its shadow
      if (auto* t = g->get_component<engine::TextLabel>()) t->text = widest_score;
    }
    const engine::Camera& cam = *engine::Camera::main();
    std::vector<HudElement> out;
    for (const char* name : {"LevelBadge", "CoinsObject", "Score", "GPbackButton"}) {
      EXPECT_TRUE(s.shown(name)) << name << " is not shown during play";
      out.push_back({name, test::drawn_rect(s.object(name), cam)});
      EXPECT_FALSE(out.back().rect.empty()) << name;
      const float lowest = cam.screen_to_world({0, out.back().rect.bottom}).y;
      std::printf("%s covers %s, down to y %.3f\n", name, out.back().rect.str().c_str(), lowest);
    }
    return out;
  }();
  return elements;
}

std::string path_of(const engine::GameObject& g, const engine::GameObject& root) {
  std::string p = g.name();
  for (const engine::GameObject* a = g.parent(); a && a != &root; a = a->parent()) p = a->name() + "/" + p;
  return p;
}

// How far a level's fruits and bombs reach, world units.
struct Reach {
  float top = -INFINITY, bottom = INFINITY, left = INFINITY, right = -INFINITY;
  void add(const Reach& r) {
    top = std::max(top, r.top);
    bottom = std::min(bottom, r.bottom);
    left = std::min(left, r.left);
    right = std::max(right, r.right);
  }
};

// True when `loose` may reach beyond `seen` (pixels) on some side.
bool beyond(const PixelRect& loose, const PixelRect& seen) {
  return seen.empty() || loose.left < seen.left || loose.right > seen.right || loose.top < seen.top ||
         loose.bottom > seen.bottom;
}

struct Target {
  std::string name;
  DrawnOutline outline;
};

// Runs level `number` with the start draw `v`; adds a failure for each target and element the first
// time they meet, with the number of frames they meet in.
Reach run_level(int number, float v, const char* draw, const std::vector<HudElement>& elements) {
  engine::World world;
  world.log().set_sink([](engine::LogLevel, std::string_view) {});
  const engine::Camera& cam = content::add_main_camera(world.create_object("Main Camera"));
  world.random().script(v);
  const std::optional<engine::Template> tmpl = level_template(number);
  EXPECT_TRUE(tmpl) << "level " << number << " is not built";
  if (!tmpl) return {};
  engine::GameObject& root = world.instantiate(*tmpl);
  std::vector<Target> targets;
  std::vector<engine::GameObject*> stack{&root};
  while (!stack.empty()) {
    engine::GameObject* g = stack.back();
    stack.pop_back();
    if (is_fruit(*g) || is_bomb(*g)) {
      targets.push_back({(is_fruit(*g) ? "fruit " : "bomb ") + path_of(*g, root), DrawnOutline(*g, cam)});
      continue;
    }
    for (engine::GameObject* c : g->children()) stack.push_back(c);
  }
  EXPECT_FALSE(targets.empty()) << "level " << number << " has no fruit or bomb";

  PixelRect seen;  // what the targets have covered so far
  int loose_failures = 0;
  std::map<std::pair<std::size_t, std::size_t>, int> met;  // (target, element) -> frames
  std::map<std::pair<std::size_t, std::size_t>, std::string> first;
  const int frames = static_cast<int>(std::lround(seconds * 60));
  for (int f = 0; f <= frames; ++f) {
    if (f > 0) world.step_frame();
    for (std::size_t t = 0; t < targets.size(); ++t) {
      // The exact outline only where the loose box could add to the reach or meet an element.
      const PixelRect loose = targets[t].outline.loose_bounds(cam);
      bool near_hud = false;
      for (const HudElement& e : elements) near_hud = near_hud || loose.overlaps(e.rect);
      if (!near_hud && !beyond(loose, seen)) continue;
      const PixelRect b = targets[t].outline.bounds(cam);
      if (!b.inside(loose) && loose_failures++ == 0) {
        ADD_FAILURE() << "level " << number << ": the loose box of " << targets[t].name
                      << " misses part of it";
      }
      seen.add(b);
      for (std::size_t e = 0; e < elements.size(); ++e) {
        if (!b.overlaps(elements[e].rect) || !targets[t].outline.overlaps(elements[e].rect, cam)) continue;
        if (met[{t, e}]++ == 0) {
          char at[64];
          std::snprintf(at, sizeof at, "%.3f", world.time());
          first[{t, e}] = "level " + std::to_string(number) + ", draw " + draw + ", t = " + at +
                          " s: " + targets[t].name + " (" + b.str() + ") is under " + elements[e].name +
                          " (" + elements[e].rect.str() + ")";
        }
      }
    }
  }
  for (const auto& [key, text] : first)
    ADD_FAILURE() << text << ", in " << met[key] << " frames of " << frames + 1;
  const float upp = cam.units_per_pixel();
  const engine::Vec3 c = cam.transform().position();
  const float w2 = cam.view_width * 0.5f, h2 = cam.view_height * 0.5f;
  return {c.y + (h2 - seen.top) * upp, c.y + (h2 - seen.bottom) * upp, c.x + (seen.left - w2) * upp,
          c.x + (seen.right - w2) * upp};
}

class HudClearance : public testing::TestWithParam<int> {};

TEST_P(HudClearance, NoFruitOrBombIsDrawnUnderTheHud) {
  const std::vector<HudElement>& elements = hud();
  const int first = GetParam();
  for (int n = first; n < first + group_size && n <= level_slot_count; ++n) {
    Reach both;
    for (auto [v, draw] : {std::pair{0.25f, "low"}, std::pair{0.75f, "high"}})
      both.add(run_level(n, v, draw, elements));
    std::printf("level %3d reaches y %.3f .. %.3f, x %.3f .. %.3f\n", n, both.bottom, both.top, both.left,
                both.right);
  }
}

std::vector<int> groups() {
  std::vector<int> g;
  for (int n = 1; n <= level_slot_count; n += group_size) g.push_back(n);
  return g;
}

INSTANTIATE_TEST_SUITE_P(Levels, HudClearance, testing::ValuesIn(groups()),
                         [](const testing::TestParamInfo<int>& i) {
                           return "from_" + std::to_string(i.param) + "_to_" +
                                  std::to_string(std::min(i.param + group_size - 1, level_slot_count));
                         });

TEST(HudClearance, EveryLevelScoresBelowTheWidestScoreLaidOut) {
  // A shot of n fruits scores n(n + 1)/2: all of a level's fruits in one shot is the most it gives.
  for (int n = 1; n <= level_slot_count; ++n) {
    engine::World world;
    engine::GameObject& root = world.instantiate(*level_template(n));
    int fruits = 0;
    std::vector<engine::GameObject*> stack{&root};
    while (!stack.empty()) {
      engine::GameObject* g = stack.back();
      stack.pop_back();
      fruits += is_fruit(*g);
      for (engine::GameObject* c : g->children()) stack.push_back(c);
    }
    EXPECT_LE(fruits * (fruits + 1) / 2, std::stoi(widest_score))
        << "level " << n << " has " << fruits << " fruits";
  }
}

}  // namespace
