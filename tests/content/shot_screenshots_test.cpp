// Off-screen pictures of the shot's moments and of the shop, drawn by the software renderer and
// written as PNG to the build's screenshots/ directory: a blade being aimed with its guide, a burst
// in progress, and the shop. Each is also checked at a few points.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "content/levels/parts.h"
#include "content/shop.h"
#include "core/AimDotRows.h"
#include "core/GameData.h"
#include "core/Knifes_Pannel.h"
#include "core/blade_rest.h"
#include "core/crashEffect.h"
#include "engine/render/canvas.h"
#include "engine/render/render_system.h"
#include "engine/render/sdl_renderer.h"
#include "support/shot_scene.h"

namespace {

using engine::Image;
using engine::Rgba;

Image shoot_picture(test::ShotScene& s, const std::string& name) {
  s.cam->background = {0.09f, 0.16f, 0.2f, 1};
  auto r = engine::SdlRenderer::offscreen(540, 960);
  s.world.system<engine::RenderSystem>().draw(*r);
  Image img = r->read_pixels();
  std::filesystem::create_directories(ZANDORO_SCREENSHOT_DIR);
  std::string err;
  EXPECT_TRUE(engine::save_png(img, std::string(ZANDORO_SCREENSHOT_DIR) + "/" + name + ".png", err)) << err;
  return img;
}

Rgba at(const test::ShotScene& s, const Image& img, engine::Vec2 w) {
  const engine::Vec2 p = s.screen(w);
  return img.at(static_cast<int>(p.x), static_cast<int>(p.y));
}

TEST(ShotScreenshots, ABladeBeingAimedShowsItsGuide) {
  test::ShotScene s(test::fruits_in_a_line(3, 0.0f, 1.0f));
  s.play();
  s.press({0, -2.55f});
  s.drag({-0.6f, -3.6f});
  s.drag({-1.0f, -4.6f});
  s.world.run_for(0.3);
  const Image img = shoot_picture(s, "blade_aimed");
  // A dot of the guide lies on the line from the blade through the rest point.
  const engine::Vec3 b = s.blade()->transform().position();
  const engine::Vec3 rest = blade_rest_point;
  const engine::Vec2 dir =
      engine::Vec2{rest.x - b.x, rest.y - b.y} * (1 / std::hypot(rest.x - b.x, rest.y - b.y));
  int bright = 0;
  for (int k = 0; k < 16; ++k) {
    const float d = 1.0f + 0.14f * static_cast<float>(k);
    const Rgba p = at(s, img, {b.x + dir.x * d, b.y + dir.y * d});
    bright += p.r > 150 && p.g > 150 && p.b > 150;
  }
  EXPECT_GE(bright, 4) << "dots of the aim guide along the aim line";
}

// The guide shows where the shot goes, so the play field never hides it: its dots draw over the
// fruits and bombs they cross, white as they are, or red over a bomb's zone.
TEST(ShotScreenshots, TheAimGuideDrawsOverFruitsAndBombsWhiteOrRed) {
  for (const bool with_bomb : {false, true}) {
    test::ShotScene s([with_bomb](engine::GameObject& root) {
      for (float y : {0.0f, 1.0f, 2.0f}) make_fruit(root, {0, y});
      if (with_bomb) make_bomb(root, {0, 3.0f});
    });
    s.play();
    s.press({0, -2.55f});
    s.drag({0, -3.6f});
    s.drag({0, -4.3f});
    s.world.run_for(0.3);
    const Image img = shoot_picture(s, with_bomb ? "aim_guide_red" : "aim_guide_white");
    std::vector<engine::Vec2> targets;
    for (engine::GameObject* g : s.world.find_with_tag("fruit"))
      targets.push_back(g->transform().position().xy());
    if (with_bomb) targets.push_back({0, 3.0f});
    int over = 0, shown = 0;
    const AimDotRows* guide = s.blade()->points->get_component<AimDotRows>();
    for (const auto& dot : guide->rends) {
      const engine::Vec2 p = dot.object()->transform().position().xy();
      if (std::none_of(targets.begin(), targets.end(),
                       [p](engine::Vec2 t) { return (p - t).length() < 0.2f; }))
        continue;
      ++over;
      const Rgba c = at(s, img, p);
      shown += with_bomb ? c.r > 200 && c.g < 60 && c.b < 60 : c.r > 200 && c.g > 200 && c.b > 200;
    }
    ASSERT_GE(over, 8) << "dots of the guide lie over the targets";
    // A dot popping is small for a moment: most, not all, show at their centres.
    EXPECT_GE(shown * 10, over * 7) << (with_bomb ? "red" : "white") << ": " << shown << " of " << over;
  }
}

TEST(ShotScreenshots, ABurstInProgress) {
  test::ShotScene s(test::fruits_in_a_line(2, 0.5f, 1.5f));
  s.play();
  s.shoot_from({0, -4.8f});
  s.world.run_for(0.15);
  ASSERT_FALSE(s.world.find_all_of_type<crashEffect>().empty());
  const Image img = shoot_picture(s, "burst");
  // Juice and fruit halves near the first fruit's place.
  int orange = 0;
  for (float dx = -0.5f; dx <= 0.5f; dx += 0.1f) {
    const Rgba p = at(s, img, {dx, 0.5f});
    orange += p.r > 200 && p.g > 80 && p.g < 210 && p.b < 90;
  }
  EXPECT_GE(orange, 3);
}

TEST(ShotScreenshots, TheShop) {
  test::ShotScene s;
  engine::GameObject& canvas = s.world.create_object("Canvas");
  canvas.add_component<engine::Canvas>();
  engine::GameObject& panel = s.world.create_object("KnifesPannel", &canvas);
  panel.set_active(false);
  Knifes_Pannel& shop = content::build_shop(panel);
  GameData::Coins(1000);
  GameData::threeButtonEnable(true);
  panel.set_active(true);
  shop.threeButton();
  s.world.run_for(0.5);
  const Image img = shoot_picture(s, "shop");
  // The selected button's colour shows in its corner; a locked one is darkened.
  auto corner = [&img](int index) {
    const engine::Vec2 c = content::shop_button_position(index);
    return img.at(static_cast<int>(270 + c.x - 48), static_cast<int>(480 - c.y - 48));
  };
  EXPECT_NEAR(corner(2).r, 97, 25);
  EXPECT_NEAR(corner(2).g, 116, 25);
  EXPECT_LT(corner(3).g, 60);
}

}  // namespace
