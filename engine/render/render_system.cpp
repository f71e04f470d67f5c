/*
 * Turns the scene into an ordered list of draw calls for a back end. A walk of the hierarchy sorts
 * the shown objects into layers, the world first and then the canvases; each layer's enabled
 * graphics are sorted on their own and appended to one list. Drawing goes through that list once,
 * maps each graphic to view pixels and hands it on as a shape or a text, counting what was drawn.
 */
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
  // Returning here drops the whole subtree, so children of an inactive object are not visited.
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
    // The object's own canvas counts too. Each answer is kept, so siblings share their parent's
    // lookup.
    const bool r = g.get_component<Canvas>() != nullptr || (g.parent() && in_canvas(*g.parent()));
    memo_.emplace(&g, r);
    return r;
  }
  const Camera* cam_;
  std::unordered_map<const GameObject*, bool> memo_;
};

}  // namespace

std::vector<DrawLayer> draw_layers(World& world) {
  std::vector<DrawLayer> layers(1);
  std::vector<Canvas*> canvases;
  for (GameObject* g : world.objects()) {
    // Only roots start a walk; the recursion reaches the children, which would otherwise be listed
    // twice.
    if (!g->parent()) collect(*g, layers[0].objects, canvases, false);
  }
  // Stable, so canvases of equal order stay in hierarchy order.
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sorting_order < b->sorting_order; });
  for (Canvas* c : canvases) {
    DrawLayer& layer = layers.emplace_back();
    layer.canvas = c;
    std::vector<Canvas*> nested;  // a canvas inside a canvas is part of the outer one
    // Passing true keeps the walk from stopping at the canvas's own object, and `nested` stays
    // empty.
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
    // Sorts only this layer's part: a world graphic of order 100 still comes before a canvas
    // graphic of order 0.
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
  for (Graphic* g : graphics) {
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
      // Text under half a pixel high is skipped: size 0.5 at 0.8 pixels per unit is 0.4.
      if (label->text.empty() || label->size * ppu < 0.5f) continue;
      TextShadow shadow = label->shadow;
      // The shadow fades with its label: 0.5 times 0.5 gives 0.25.
      shadow.color.a *= color.a;
      TextOutline outline = label->outline;
      outline.color.a *= color.a;
      out.draw_text({label->text, label->size, label->bold, label->align, m, color, shadow, outline});
      ++stats_.texts;
    }
  }
}

}  // namespace engine
