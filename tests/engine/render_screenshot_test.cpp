// Off-screen rendering with the SDL back end and the software renderer: a scene of known shapes
// and colours, written to PNG and read back, has the expected colours at known points.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/render_system.h"
#include "engine/render/sdl_renderer.h"
#include "engine/render/shape_renderer.h"
#include "engine/render/text_label.h"
#include "engine/scene/world.h"

namespace {

using namespace engine;

constexpr Color red{1, 0, 0, 1}, green{0, 1, 0, 1}, blue{0, 0, 1, 1}, white{1, 1, 1, 1};
constexpr Color grey{0.2f, 0.2f, 0.2f, 1};
constexpr Rgba bg_px{51, 51, 51, 255};

// 96 view pixels per world unit: orthographic size 5 over 960 pixels; world (0, 0) at (270, 480).
Vec2 px(float wx, float wy) { return {270 + 96 * wx, 480 - 96 * wy}; }

bool near(Rgba a, Rgba b, int tol = 3) {
  return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
}

::testing::AssertionResult pixel_is(const Image& img, Vec2 p, Rgba want) {
  const Rgba got = img.at(static_cast<int>(p.x), static_cast<int>(p.y));
  if (near(got, want)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "pixel (" << p.x << ", " << p.y << ") is " << int(got.r) << "," << int(got.g) << "," << int(got.b)
         << ", expected " << int(want.r) << "," << int(want.g) << "," << int(want.b);
}

GameObject& shape_at(World& w, Vec3 pos, auto&& add) {
  GameObject& g = w.create_object("shape");
  g.transform().set_position(pos);
  add(g);
  return g;
}

struct Scene {
  World world;
  Scene() {
    GameObject& cam = world.create_object("Main Camera");
    cam.transform().set_position({0, 0, -10});
    cam.add_component<Camera>().background = grey;
  }
  Image render(int w = 540, int h = 960) {
    auto r = SdlRenderer::offscreen(w, h);
    world.system<RenderSystem>().draw(*r);
    const auto dir = std::filesystem::path(::testing::TempDir());
    // One file per test: ctest runs them side by side.
    const std::string file =
        (dir /
         (std::string("zandoro_") + ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".png"))
            .string();
    std::string err;
    Image shot = r->read_pixels();
    EXPECT_TRUE(save_png(shot, file, err)) << err;
    Image back;
    EXPECT_TRUE(load_png(file, back, err)) << err;
    EXPECT_EQ(back.width, w);
    EXPECT_EQ(back.height, h);
    return back;
  }
};

TEST(RenderScreenshot, ShapesLandWhereTheirTransformsPutThem) {
  Scene s;
  shape_at(s.world, {0, 0, 0}, [](GameObject& g) { g.add_component<CircleRenderer>(1.0f, red); });
  shape_at(s.world, {-2, 3, 0}, [](GameObject& g) { g.add_component<RectRenderer>(Vec2{1, 1}, blue); });
  // A 2 x 0.2 bar turned by 90 degrees stands upright.
  shape_at(s.world, {1.5f, 0, 0}, [](GameObject& g) {
    g.transform().set_rotation(90);
    g.add_component<RectRenderer>(Vec2{2, 0.2f}, green);
  });
  // A ring scaled by 2 through its parent: radius 0.5 -> 1, band 0.1 -> 0.2.
  GameObject& parent = shape_at(s.world, {0, -3, 0}, [](GameObject& g) {
    g.transform().set_local_scale({2, 2, 1});
  });
  GameObject& ring = s.world.create_object("ring", &parent);
  ring.add_component<RingRenderer>(0.5f, 0.1f, white);
  shape_at(s.world, {-2, -3, 0}, [](GameObject& g) {
    g.add_component<CapsuleRenderer>(Vec2{1.5f, 0.5f}, blue);
  });
  shape_at(s.world, {2, 3, 0}, [](GameObject& g) {
    g.add_component<PolygonRenderer>(std::vector<Vec2>{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0, 0.5f}}, green);
  });

  const Image img = s.render();
  EXPECT_TRUE(pixel_is(img, px(0, 0), {255, 0, 0}));
  EXPECT_TRUE(pixel_is(img, px(0.9f, 0), {255, 0, 0}));
  EXPECT_TRUE(pixel_is(img, px(1.1f, 0.3f), bg_px));
  EXPECT_TRUE(pixel_is(img, px(-2, 3), {0, 0, 255}));
  EXPECT_TRUE(pixel_is(img, px(-2.6f, 3), bg_px));
  EXPECT_TRUE(pixel_is(img, px(1.5f, 0.8f), {0, 255, 0}));
  EXPECT_TRUE(pixel_is(img, px(2.2f, 0), bg_px));
  EXPECT_TRUE(pixel_is(img, px(0.9f, -3), {255, 255, 255}));
  EXPECT_TRUE(pixel_is(img, px(0, -3), bg_px));             // the ring's hole
  EXPECT_TRUE(pixel_is(img, px(0.7f, -3), bg_px));          // inside the band's inner edge (0.8)
  EXPECT_TRUE(pixel_is(img, px(-1.35f, -3), {0, 0, 255}));  // round end of the capsule
  EXPECT_TRUE(pixel_is(img, px(-1.3f, -2.8f), bg_px));      // a square end would cover this
  EXPECT_TRUE(pixel_is(img, px(2, 3), {0, 255, 0}));
  EXPECT_TRUE(pixel_is(img, px(2.4f, 0.4f + 3), bg_px));  // beside the triangle's tip
}

TEST(RenderScreenshot, SortingOrderAlphaAndCanvasLayering) {
  Scene s;
  // Created first but sorted higher: drawn on top.
  shape_at(s.world, {-2, -2, 0}, [](GameObject& g) {
    g.add_component<RectRenderer>(Vec2{1, 1}, red).sorting_order = 5;
  });
  shape_at(s.world, {-2, -2, 0}, [](GameObject& g) { g.add_component<RectRenderer>(Vec2{1, 1}, blue); });
  // Half-transparent black over white.
  shape_at(s.world, {2, -2, 0}, [](GameObject& g) { g.add_component<RectRenderer>(Vec2{1, 1}, white); });
  shape_at(s.world, {2, -2, 0}, [](GameObject& g) {
    g.add_component<RectRenderer>(Vec2{0.5f, 0.5f}, Color{0, 0, 0, 0.5f}).sorting_order = 1;
  });
  // A world shape sorted very high still lies under the UI.
  shape_at(s.world, {0, 0, 0},
           [](GameObject& g) { g.add_component<CircleRenderer>(1.0f, red).sorting_order = 100; });
  GameObject& ui = s.world.create_object("Canvas");
  ui.add_component<Canvas>();
  GameObject& panel = s.world.create_object("panel", &ui);
  panel.add_component<RectRenderer>(Vec2{20, 20}, green);  // at the view's centre
  GameObject& corner = s.world.create_object("corner", &ui);
  corner.transform().set_local_position({-220, 455, 0});  // view pixel (50, 25)
  corner.add_component<RectRenderer>(Vec2{100, 50}, blue);
  // Hidden objects and disabled renderers draw nothing.
  GameObject& hidden = shape_at(s.world, {2, 2, 0}, [](GameObject& g) {
    g.add_component<RectRenderer>(Vec2{1, 1}, white);
  });
  hidden.set_active(false);
  shape_at(s.world, {-2, 2, 0}, [](GameObject& g) {
    g.add_component<RectRenderer>(Vec2{1, 1}, white).set_enabled(false);
  });

  const Image img = s.render();
  EXPECT_TRUE(pixel_is(img, px(-2, -2), {255, 0, 0}));
  EXPECT_TRUE(pixel_is(img, px(2, -2), {128, 128, 128}));
  EXPECT_TRUE(pixel_is(img, px(2.4f, -2), {255, 255, 255}));
  EXPECT_TRUE(pixel_is(img, {270, 480}, {0, 255, 0}));
  EXPECT_TRUE(pixel_is(img, {270, 500}, {255, 0, 0}));
  EXPECT_TRUE(pixel_is(img, {10, 10}, {0, 0, 255}));
  EXPECT_TRUE(pixel_is(img, {95, 45}, {0, 0, 255}));
  EXPECT_TRUE(pixel_is(img, {105, 55}, bg_px));
  EXPECT_TRUE(pixel_is(img, px(2, 2), bg_px));
  EXPECT_TRUE(pixel_is(img, px(-2, 2), bg_px));
}

// Two objects from one template: recolouring one leaves the other as it was.
TEST(RenderScreenshot, ColourBelongsToEachObject) {
  Scene s;
  const Template dot{"dot", [](GameObject& g) { g.add_component<CircleRenderer>(0.5f, blue); }};
  GameObject& a = s.world.instantiate(dot, {-1, 0, 0});
  s.world.instantiate(dot, {1, 0, 0});
  a.get_component<CircleRenderer>()->material().color = red;
  const Image img = s.render();
  EXPECT_TRUE(pixel_is(img, px(-1, 0), {255, 0, 0}));
  EXPECT_TRUE(pixel_is(img, px(1, 0), {0, 0, 255}));
}

TEST(RenderScreenshot, TextIsDrawnInItsColourAndScalesWithItsObject) {
  Scene s;
  GameObject& t = s.world.create_object("label");
  t.transform().set_position({0, 2, 0});
  t.add_component<TextLabel>("HELLO", 1.0f, Color{1, 1, 0, 1}).bold = true;
  GameObject& tiny = s.world.create_object("shrunk");
  tiny.transform().set_position({0, -2, 0});
  tiny.transform().set_local_scale({0, 0, 1});
  tiny.add_component<TextLabel>("GONE", 1.0f, Color{1, 1, 0, 1});
  const Image img = s.render();
  auto count_yellow = [&](Vec2 centre, float half_w, float half_h) {
    int n = 0;
    for (int y = int(centre.y - half_h); y < int(centre.y + half_h); ++y) {
      for (int x = int(centre.x - half_w); x < int(centre.x + half_w); ++x)
        n += near(img.at(x, y), {255, 255, 0}, 8);
    }
    return n;
  };
  // "HELLO" at 96 pixels per em: a few hundred solid pixels, all within its line's box.
  EXPECT_GT(count_yellow(px(0, 2), 200, 60), 1500);
  EXPECT_EQ(count_yellow(px(0, 2) + Vec2{0, 150}, 200, 60), 0);
  EXPECT_EQ(count_yellow(px(0, -2), 200, 60), 0);
}

// A label's shadow is part of the label: drawn from its one string, so it always says what the text
// says, and faded with it.
TEST(RenderScreenshot, ATextsShadowIsDrawnFromItsOwnTextAndFadesWithIt) {
  auto draw = [](const char* built, const char* now, float alpha, bool shadow) {
    Scene s;
    TextLabel& l =
        s.world.create_object("label").add_component<TextLabel>(built, 2.0f, Color{1, 1, 1, alpha});
    l.bold = true;
    if (shadow) l.shadow = {{0.25f, -0.25f}, Color{0, 0, 0, 1}};
    l.text = now;
    return s.render();
  };
  auto count = [](const Image& img, auto&& pred) {
    int n = 0;
    for (int y = 0; y < img.height; ++y) {
      for (int x = 0; x < img.width; ++x) n += pred(img.at(x, y));
    }
    return n;
  };
  auto differing = [&](const Image& a, const Image& b) {
    int n = 0;
    for (int y = 0; y < a.height; ++y) {
      for (int x = 0; x < a.width; ++x) n += !near(a.at(x, y), b.at(x, y), 0);
    }
    return n;
  };
  const Image changed = draw("88", "1", 1, true);
  EXPECT_EQ(differing(changed, draw("1", "1", 1, true)), 0) << "no trace of the text it was built with";
  EXPECT_GT(differing(changed, draw("1", "1", 1, false)), 500) << "the shadow is drawn";
  auto black = [](Rgba p) { return near(p, {0, 0, 0}, 2); };
  auto half_shade = [](Rgba p) { return near(p, {25, 25, 25}, 2); };  // black at half alpha over the grey
  EXPECT_GT(count(changed, black), 500);
  const Image faded = draw("1", "1", 0.5f, true);
  EXPECT_EQ(count(faded, black), 0);
  EXPECT_GT(count(faded, half_shade), 500);
}

// A square output shows the portrait view scaled to its height and centred, with bars at the sides.
TEST(RenderScreenshot, LetterboxedOutputKeepsTheViewsShape) {
  Scene s;
  shape_at(s.world, {0, 0, 0}, [](GameObject& g) { g.add_component<CircleRenderer>(1.0f, red); });
  shape_at(s.world, {0, 0, 0}, [](GameObject& g) { g.add_component<RectRenderer>(Vec2{100, 0.2f}, green); });
  const Image img = s.render(1080, 1080);
  // scale 1080 / 960 = 1.125; the view is 607.5 pixels wide, from x = 236.25.
  EXPECT_TRUE(pixel_is(img, {540, 500}, {255, 0, 0}));
  EXPECT_TRUE(pixel_is(img, {540 + 1.125f * 80, 520}, {255, 0, 0}));
  EXPECT_TRUE(pixel_is(img, {540 + 1.125f * 100, 520}, bg_px));
  EXPECT_TRUE(pixel_is(img, {100, 540}, {0, 0, 0}));    // bar: the wide bar is clipped
  EXPECT_TRUE(pixel_is(img, {240, 540}, {0, 255, 0}));  // just inside the view
  EXPECT_TRUE(pixel_is(img, {240, 300}, bg_px));
  EXPECT_TRUE(pixel_is(img, {1000, 540}, {0, 0, 0}));
}

}  // namespace
