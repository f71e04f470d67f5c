#include "content/platforms.h"

#include <algorithm>

#include "engine/render/shape_renderer.h"
#include "engine/scene/game_object.h"

namespace content {

namespace {

using engine::Color;
using engine::Vec2;

constexpr Color plank_wood{0.68f, 0.44f, 0.24f, 1};
constexpr Color wood_dark{0.44f, 0.27f, 0.14f, 1};
constexpr Color wood_light{0.85f, 0.62f, 0.38f, 1};
constexpr Color bolt{0.62f, 0.64f, 0.68f, 1};
constexpr Color bolt_dark{0.32f, 0.33f, 0.37f, 1};

// Behind fruits and bombs (20 and up) and the aim guide (6), over the backgrounds and scorch marks.
constexpr int order = 2;

template <class R, class... Args>
R& shape(engine::GameObject& g, int above, Args&&... args) {
  R& r = g.add_component<R>(std::forward<Args>(args)...);
  r.sorting_order = order + above;
  return r;
}

// A plank along its longer side: a dark rim, the wood face, a light streak along one edge (the
// side that faces up as the level is built) and a bolt near each end.
void plank(engine::GameObject& g, Vec2 size) {
  const bool along_x = size.x >= size.y;
  const float length = std::max(size.x, size.y), thick = std::min(size.x, size.y);
  const float rim = thick * 0.16f;
  const auto oriented = [along_x](float l, float t) { return along_x ? Vec2{l, t} : Vec2{t, l}; };
  shape<engine::CapsuleRenderer>(g, 0, size, wood_dark);
  shape<engine::CapsuleRenderer>(g, 1, oriented(length - 2 * rim, thick - 2 * rim), plank_wood);
  const float streak = thick * 0.14f;
  shape<engine::CapsuleRenderer>(g, 2, oriented(length - thick, streak), wood_light).center =
      oriented(0, (thick - 2 * rim - streak) * 0.5f - streak * 0.3f);
  if (length >= 3 * thick) {
    for (float side : {-1.0f, 1.0f}) {
      shape<engine::CircleRenderer>(g, 3, thick * 0.17f, bolt_dark).center =
          oriented(side * (length * 0.5f - thick * 0.55f), 0);
    }
  }
}

// A round hub: a wooden disc with a dark rim and a steel bolt at its pivot.
void hub(engine::GameObject& g, Vec2 size) {
  const float r = std::min(size.x, size.y) * 0.5f;
  shape<engine::CircleRenderer>(g, 0, r, wood_dark);
  shape<engine::CircleRenderer>(g, 1, r * 0.8f, plank_wood);
  shape<engine::RingRenderer>(g, 2, r * 0.62f, r * 0.08f, wood_light);
  shape<engine::CircleRenderer>(g, 3, r * 0.3f, bolt);
  shape<engine::CircleRenderer>(g, 3, r * 0.12f, bolt_dark);
}

}  // namespace

void draw_platform(engine::GameObject& g, Vec2 size) {
  if (std::max(size.x, size.y) >= 2 * std::min(size.x, size.y)) {
    plank(g, size);
  } else {
    hub(g, size);
  }
}

}  // namespace content
