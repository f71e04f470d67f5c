#include "engine/render/render_system.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/shape_renderer.h"
#include "engine/render/text_label.h"
#include "engine/scene/world.h"

namespace engine {

namespace {

void collect(GameObject& g, std::vector<GameObject*>& objects, std::vector<Canvas*>& canvases,
             bool in_canvas) {
  if (!g.active_in_hierarchy()) return;
  if (!in_canvas) {
    if (Canvas* c = g.get_component<Canvas>(); c && c->enabled()) {
      canvases.push_back(c);
      return;  // drawn in its own layer
    }
  }
  objects.push_back(&g);
  for (GameObject* ch : g.children()) collect(*ch, objects, canvases, in_canvas);
}

// The maps of a frame's objects to view pixels. Whether an object is under a canvas is worked out
// once per object, from its parent's answer, rather than by a walk up for every graphic.
class ViewMaps {
 public:
  explicit ViewMaps(const Camera* cam) : cam_(cam) {}
  bool of(const GameObject& g, Affine& out) { return local_to_view(g, cam_, in_canvas(g), out); }

 private:
  bool in_canvas(const GameObject& g) {
    if (auto it = memo_.find(&g); it != memo_.end()) return it->second;
    const bool r = g.get_component<Canvas>() != nullptr || (g.parent() && in_canvas(*g.parent()));
    memo_.emplace(&g, r);
    return r;
  }
  const Camera* cam_;
  std::unordered_map<const GameObject*, bool> memo_;
};

// The rows (view pixels, y0 < y1) an opaque upright rectangle across the whole view paints, if it is one.
bool band_across(const Graphic& g, ViewMaps& maps, int view_w, double margin, double& y0, double& y1) {
  const auto* rect = dynamic_cast<const RectRenderer*>(&g);
  if (!rect || g.color().a < 1) return false;
  Affine m;
  if (!maps.of(g.game_object(), m) || m.b != 0 || m.c != 0) return false;
  const double xa = m.a * (rect->center.x - rect->size.x / 2) + m.tx,
               xb = m.a * (rect->center.x + rect->size.x / 2) + m.tx;
  if (std::min(xa, xb) > 0 || std::max(xa, xb) < view_w + margin) return false;
  const double ya = m.d * (rect->center.y - rect->size.y / 2) + m.ty,
               yb = m.d * (rect->center.y + rect->size.y / 2) + m.ty;
  y0 = std::min(ya, yb);
  y1 = std::max(ya, yb);
  return y0 < y1;
}

// Where drawing may start: what comes before a run of opaque upright rectangles that together
// cover the view (a sky of bands, a full-screen panel) is painted over entirely. Back ends snap
// rectangle corners towards zero: a cover from at most 0 to `margin` past the far edges leaves no
// output pixel of the view uncovered.
std::size_t first_shown(const std::vector<Graphic*>& graphics, ViewMaps& maps, int view_w, int view_h,
                        double margin) {
  std::size_t first = 0, run_begin = 0;
  std::vector<std::pair<double, double>> rows;
  // Whether the run of bands gathered so far covers the view: looked at once a run ends, since a
  // run only covers more as it grows (a sky of a hundred strips is sorted once, not a hundred times).
  const auto run_covers = [&rows, view_h, margin] {
    if (rows.empty()) return false;
    std::sort(rows.begin(), rows.end());
    if (rows.front().first > 0) return false;
    double reached = 0;
    for (const auto& [a, b] : rows) {
      if (a > reached) break;
      reached = std::max(reached, b);
    }
    return reached >= view_h + margin;
  };
  for (std::size_t i = 0; i < graphics.size(); ++i) {
    if (graphics[i]->color().a <= 0) continue;  // not drawn at all
    double y0 = 0, y1 = 0;
    if (!band_across(*graphics[i], maps, view_w, margin, y0, y1)) {
      if (run_covers()) first = run_begin;
      rows.clear();
      continue;
    }
    if (rows.empty()) run_begin = i;
    rows.emplace_back(y0, y1);
  }
  if (run_covers()) first = run_begin;
  return first;
}

}  // namespace

std::vector<DrawLayer> draw_layers(World& world) {
  std::vector<DrawLayer> layers(1);
  std::vector<Canvas*> canvases;
  for (GameObject* g : world.objects()) {
    if (!g->parent()) collect(*g, layers[0].objects, canvases, false);
  }
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sorting_order < b->sorting_order; });
  for (Canvas* c : canvases) {
    DrawLayer& layer = layers.emplace_back();
    layer.canvas = c;
    std::vector<Canvas*> nested;  // a canvas inside a canvas is part of the outer one
    collect(c->game_object(), layer.objects, nested, true);
  }
  return layers;
}

std::vector<Graphic*> graphics_in_draw_order(World& world) {
  std::vector<Graphic*> out;
  for (const DrawLayer& layer : draw_layers(world)) {
    const std::size_t first = out.size();
    for (GameObject* g : layer.objects) {
      for (Graphic* gr : g->get_components<Graphic>()) {
        if (gr->enabled()) out.push_back(gr);
      }
    }
    std::stable_sort(out.begin() + static_cast<std::ptrdiff_t>(first), out.end(),
                     [](const Graphic* a, const Graphic* b) { return a->sorting_order < b->sorting_order; });
  }
  return out;
}

void RenderSystem::draw(Renderer& out) {
  stats_ = {};
  const Camera* cam = Camera::main();
  const int vw = cam ? cam->view_width : 540, vh = cam ? cam->view_height : 960;
  out.begin_frame(vw, vh, cam ? cam->background : Color{0, 0, 0, 1});
  const std::vector<Graphic*> graphics = graphics_in_draw_order(world());
  ViewMaps maps(cam);
  const std::size_t first = first_shown(graphics, maps, vw, vh, 2 / std::max(out.output_scale(), 1e-6));
  for (std::size_t i = first; i < graphics.size(); ++i) {
    Graphic* g = graphics[i];
    const Color color = g->color();
    if (color.a <= 0) continue;
    Affine m;
    if (!maps.of(g->game_object(), m)) continue;
    // How large one local unit shows: the square root of the map's area factor.
    const float ppu = static_cast<float>(std::sqrt(std::abs(m.a * m.d - m.b * m.c)));
    if (auto* shape = dynamic_cast<ShapeRenderer*>(g)) {
      const std::size_t triangles = out.draw_shape({shape, m, ppu, color});
      if (triangles == 0) continue;
      ++stats_.shapes;
      stats_.triangles += triangles;
    } else if (auto* label = dynamic_cast<TextLabel*>(g)) {
      if (label->text.empty() || label->size * ppu < 0.5f) continue;
      TextShadow shadow = label->shadow;
      shadow.color.a *= color.a;
      TextOutline outline = label->outline;
      outline.color.a *= color.a;
      out.draw_text({label->text, label->size, label->bold, label->align, m, color, shadow, outline});
      ++stats_.texts;
    }
  }
}

}  // namespace engine
