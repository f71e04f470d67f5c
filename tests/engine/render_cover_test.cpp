// Opaque upright rectangles across the whole view (a sky of bands) hide what is under them,
// the background included.
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/sdl_renderer.h"
#include "engine/render/shape_renderer.h"
#include "engine/render/text_label.h"
#include "engine/scene/world.h"

namespace {

using namespace engine;

constexpr Color cover_red{1, 0, 0, 1}, cover_grey{0.2f, 0.2f, 0.2f, 1};

struct Band {
  float center_y, height, width;
  Color color;
};

// A disc, then the bands, then a small square over them, at 96 view pixels per unit (the view is
// 5.625 x 10 units); returns the picture.
Image draw(const std::vector<Band>& bands) {
  World world;
  GameObject& cam = world.create_object("Main Camera");
  cam.transform().set_position({0, 0, -10});
  cam.add_component<Camera>().background = cover_grey;
  world.create_object("disc").add_component<CircleRenderer>(1.0f, cover_red);
  for (const Band& b : bands) {
    world.create_object("band").add_component<RectRenderer>(Vec2{b.width, b.height}, b.color).center = {
        0, b.center_y};
  }
  world.create_object("top").add_component<RectRenderer>(Vec2{0.5f, 0.5f}, cover_red);
  auto r = SdlRenderer::offscreen(540, 960);
  RenderSystem& rs = world.system<RenderSystem>();
  rs.draw(*r);
  return r->read_pixels();
}

TEST(RenderCover, AnOpaqueCoverHidesWhatIsUnderIt) {
  const Color sky{0.3f, 0.5f, 0.9f, 1}, sea{0.1f, 0.3f, 0.6f, 1};
  // Two bands meeting at the middle, reaching a little past every edge of the view.
  const Image img = draw({{2.5f, 5.05f, 6, sky}, {-2.5f, 5.05f, 6, sea}});
  int grey_pixels = 0, red_pixels = 0;
  for (int y = 0; y < img.height; ++y) {
    for (int x = 0; x < img.width; ++x) {
      const Rgba p = img.at(x, y);
      grey_pixels += p.r == 51 && p.g == 51 && p.b == 51;
      red_pixels += p.r == 255 && p.g == 0 && p.b == 0;
    }
  }
  EXPECT_EQ(grey_pixels, 0) << "the background shows through the cover";
  EXPECT_EQ(red_pixels, 48 * 48) << "only the square over the bands shows";
}

}  // namespace

namespace {

// The background is filled row by row as shapes need it: a disc and a text drawn before a band
// that covers only the lower half show over the background, exactly as with every shortcut off.
TEST(RenderCover, TheBackgroundIsFilledUnderWhatComesBeforeAPartialCover) {
  World world;
  GameObject& cam = world.create_object("Main Camera");
  cam.transform().set_position({0, 0, -10});
  cam.add_component<Camera>().background = cover_grey;
  world.create_object("disc").add_component<CircleRenderer>(1.0f, cover_red);
  GameObject& label = world.create_object("label");
  label.transform().set_position({0, 3, 0});
  label.add_component<TextLabel>("Row by row", 0.5f, Color{1, 1, 1, 1});
  world.create_object("band").add_component<RectRenderer>(Vec2{6, 5.1f}, Color{0.1f, 0.3f, 0.6f, 1}).center =
      {0, -2.5f};
  Image pictures[2];
  for (bool keeping : {true, false}) {
    auto r = SdlRenderer::offscreen(540, 960);
    r->set_keeping(keeping);
    world.system<RenderSystem>().draw(*r);
    pictures[keeping] = r->read_pixels();
  }
  int differ = 0;
  for (int y = 0; y < 960; ++y) {
    for (int x = 0; x < 540; ++x) {
      const Rgba a = pictures[0].at(x, y), b = pictures[1].at(x, y);
      differ += a.r != b.r || a.g != b.g || a.b != b.b;
    }
  }
  EXPECT_EQ(differ, 0);
  EXPECT_EQ(pictures[1].at(5, 100).r, 51);  // the background, beside the text
}

}  // namespace
