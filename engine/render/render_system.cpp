#include "engine/render/render_system.h"

#include <algorithm>
#include <cmath>

#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/shape_renderer.h"
#include "engine/render/text_label.h"
#include "engine/scene/world.h"

namespace engine {

namespace {

void collect(GameObject& g, std::vector<Graphic*>& world_items, std::vector<Canvas*>& canvases, bool in_canvas) {
  if (!g.active_in_hierarchy()) return;
  if (!in_canvas) {
    if (Canvas* c = g.get_component<Canvas>(); c && c->enabled()) {
      canvases.push_back(c);
      return;  // drawn in its own layer
    }
  }
  for (Graphic* gr : g.get_components<Graphic>()) {
    if (gr->enabled()) world_items.push_back(gr);
  }
  for (GameObject* ch : g.children()) collect(*ch, world_items, canvases, in_canvas);
}

void by_sorting_order(std::vector<Graphic*>& items) {
  std::stable_sort(items.begin(), items.end(),
                   [](const Graphic* a, const Graphic* b) { return a->sorting_order < b->sorting_order; });
}

}  // namespace

std::vector<Graphic*> graphics_in_draw_order(World& world) {
  std::vector<Graphic*> out;
  std::vector<Canvas*> canvases;
  for (GameObject* g : world.objects()) {
    if (!g->parent()) collect(*g, out, canvases, false);
  }
  by_sorting_order(out);
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sorting_order < b->sorting_order; });
  for (Canvas* c : canvases) {
    std::vector<Graphic*> layer;
    std::vector<Canvas*> nested;  // a canvas inside a canvas is part of the outer one
    collect(c->game_object(), layer, nested, true);
    by_sorting_order(layer);
    out.insert(out.end(), layer.begin(), layer.end());
  }
  return out;
}

void RenderSystem::draw(Renderer& out) {
  stats_ = {};
  const Camera* cam = Camera::main();
  const int vw = cam ? cam->view_width : 540, vh = cam ? cam->view_height : 960;
  out.begin_frame(vw, vh, cam ? cam->background : Color{0, 0, 0, 1});
  for (Graphic* g : graphics_in_draw_order(world())) {
    const Color color = g->color();
    if (color.a <= 0) continue;
    Affine m;
    if (!local_to_view(g->game_object(), cam, m)) continue;
    // How large one local unit shows: the square root of the map's area factor.
    const float ppu = static_cast<float>(std::sqrt(std::abs(m.a * m.d - m.b * m.c)));
    if (auto* shape = dynamic_cast<ShapeRenderer*>(g)) {
      corners_.clear();
      shape->tessellate(corners_, ppu);
      for (Vec2& p : corners_) {
        const Vec3 v = m.apply({p.x, p.y, 0});
        p = {v.x, v.y};
      }
      if (corners_.empty()) continue;
      out.fill_triangles(corners_, color);
      ++stats_.shapes;
      stats_.triangles += corners_.size() / 3;
    } else if (auto* label = dynamic_cast<TextLabel*>(g)) {
      if (label->text.empty() || label->size * ppu < 0.5f) continue;
      out.draw_text({label->text, label->size, label->bold, label->align, m, color});
      ++stats_.texts;
    }
  }
}

}  // namespace engine
