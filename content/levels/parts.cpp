/*
 * Makes the objects that the level templates are put together from. A template first calls
 * level_root to get its script, then builds objects under the root, and ties them to the script's
 * fields by name. Each object made here goes through `part`, which creates it under its parent and
 * sets tag, place and rotation; the builders on top add components and drawing. The builders that
 * take a layout also set the references, pairing names, points and loads by index.
 */
#include "content/levels/parts.h"

#include <cassert>
#include <cstdio>
#include <cstdlib>

#include "content/platforms.h"
#include "content/targets.h"
#include "core/bomb.h"
#include "core/orange.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "levels/registry.h"

namespace {

// Needs a current world, which creates the object. Position and rotation are relative to the
// parent: a child at (0.45, 0) of a bar turned 90 degrees stands 0.45 above the bar's centre.
engine::GameObject& part(engine::GameObject& parent, const std::string& name, engine::Vec2 pos, double rot,
                         const char* tag) {
  engine::GameObject& g = engine::World::current().create_object(name, &parent);
  g.set_tag(tag);
  g.transform().set_local_position({pos.x, pos.y, 0});
  g.transform().set_local_rotation(rot);
  return g;
}

}  // namespace

// Without a script there is nothing to return a reference to, so an unknown number ends the
// program, also in builds where asserts are off.
LevelScript& level_root(engine::GameObject& root, int number) {
  const LevelEntry* e = find_level_script(number);
  if (!e) {
    std::fprintf(stderr, "level template %d: its script Level_%d is not built\n", number, number);
    std::abort();
  }
  root.set_tag("level");
  return e->add(root);
}

// Carries nothing but its tag and transform; it serves as a parent whose children move together.
engine::GameObject& make_group(engine::GameObject& parent, const std::string& name, engine::Vec2 pos,
                               double rot) {
  return part(parent, name, pos, rot, "level");
}

engine::GameObject& make_platform(engine::GameObject& parent, const std::string& name, engine::Vec2 pos,
                                  engine::Vec2 size, double rot) {
  engine::GameObject& g = part(parent, name, pos, rot, "level");
  // The component and the drawing take the same `size`, so the platform looks as large as its part
  // says.
  g.add_component<PlatformPart>(size);
  content::draw_platform(g, size);
  return g;
}

engine::GameObject& make_fruit(engine::GameObject& parent, engine::Vec2 pos, const std::string& name) {
  engine::GameObject& g = part(parent, name, pos, 0, "fruit");
  content::build_fruit(g);
  return g;
}

// Passes the tag "level", as a platform does, so the tag given here does not tell a bomb from a
// bar; is_bomb looks for the component instead.
engine::GameObject& make_bomb(engine::GameObject& parent, engine::Vec2 pos, const std::string& name) {
  engine::GameObject& g = part(parent, name, pos, 0, "level");
  content::build_bomb(g);
  return g;
}

// The `orange` sits on the pivot itself, so objects hung on the returned pivot follow whatever its
// transform does.
engine::GameObject& make_swaying_pivot(engine::GameObject& parent, const std::string& name,
                                       engine::Vec2 pos) {
  engine::GameObject& pivot = make_group(parent, name, pos);
  pivot.add_component<orange>();
  return pivot;
}

// `fruits` and `bombs` are distances along the bar from its middle, each target 0.3 off the bar's
// centre line. They turn with the bar: at `rot` 90 a fruit at 0.45 stands 0.45 above the middle
// and 0.3 to its left. No offset is checked against the width; a bar 1.2 wide ends at 0.6.
engine::GameObject& make_bar(engine::GameObject& parent, const std::string& name, engine::Vec2 pos,
                             float width, std::initializer_list<float> fruits,
                             std::initializer_list<float> bombs, double rot) {
  engine::GameObject& bar = make_platform(parent, name, pos, {width, 0.18f}, rot);
  for (float x : fruits) make_fruit(bar, {x, 0.3f});
  for (float x : bombs) make_bomb(bar, {x, 0.3f});
  return bar;
}

// A BarLoad has no rotation to pass on, so the bar gets the default one; a turned bar needs the
// longer form.
engine::GameObject& make_bar(engine::GameObject& parent, const std::string& name, engine::Vec2 pos,
                             const BarLoad& load) {
  return make_bar(parent, name, pos, load.width, load.fruits, load.bombs);
}

bool is_fruit(const engine::GameObject& object) { return object.compare_tag("fruit"); }
bool is_bomb(const engine::GameObject& object) { return object.get_component<bomb>() != nullptr; }

// `field` need not be the object's own name. set_references below does use that name, so it suits
// only objects named exactly like their field.
void set_reference(LevelScript& script, const char* field, engine::GameObject& object) {
  script.reference(field) = engine::ObjectRef(object);
}

void set_references(LevelScript& script, std::initializer_list<engine::GameObject*> objects) {
  for (engine::GameObject* object : objects) set_reference(script, object->name().c_str(), *object);
}

engine::Vec2 layout_point(steps::Point p) {
  // A point with a nonzero `start_of` refers to a recorded start, so its x and y are not a place
  // to build at. Builds with asserts off do not check this.
  assert(p.start_of == 0 && "a recorded start position is not a place in a template");
  return {p.x, p.y};
}

namespace {

// One object made by `make(k)` on each point k of `layout`, named and set as a reference from `names`.
template <class Make>
void place_on_layout(engine::GameObject& parent, LevelScript& script, const steps::Names& names,
                     const steps::Layout& layout, Make make) {
  // The loop counts points and reads the names by the same index, so the two lists must be equally
  // long.
  assert(names.list.size() == layout.size());
  for (std::size_t k = 0; k < layout.size(); ++k) {
    const std::string& name = names.list[k];
    // `make(k)` first picks the builder for this point, which is then called. The one `name` goes
    // to both object and field, so they agree.
    set_reference(script, name.c_str(), make(k)(parent, layout_point(layout[k]), name));
  }
}

using MakeTarget = engine::GameObject& (*)(engine::GameObject&, engine::Vec2, const std::string&);

}  // namespace

void make_fruits(engine::GameObject& parent, LevelScript& script, const steps::Names& names,
                 const steps::Layout& layout) {
  // The same builder for each point, so the index is ignored. The written return type turns the
  // function's name into the pointer that place_on_layout calls.
  place_on_layout(parent, script, names, layout, [](std::size_t) -> MakeTarget { return make_fruit; });
}

void make_bombs(engine::GameObject& parent, LevelScript& script, const steps::Names& names,
                const steps::Layout& layout) {
  place_on_layout(parent, script, names, layout, [](std::size_t) -> MakeTarget { return make_bomb; });
}

std::vector<engine::GameObject*> make_bars(engine::GameObject& parent, LevelScript& script,
                                           const steps::Names& names, const steps::Layout& layout,
                                           const std::vector<BarLoad>& loads) {
  assert(names.list.size() == layout.size() && loads.size() == layout.size());
  // The bars in layout order, for callers that want to hang more on them. The vector only points
  // at them; it does not own them.
  std::vector<engine::GameObject*> bars;
  for (std::size_t k = 0; k < layout.size(); ++k) {
    const std::string& name = names.list[k];
    bars.push_back(&make_bar(parent, name, layout_point(layout[k]), loads[k]));
    set_reference(script, name.c_str(), *bars.back());
  }
  return bars;
}

void make_targets(engine::GameObject& parent, LevelScript& script, const steps::Names& names,
                  const steps::Layout& layout, std::initializer_list<Target> kinds) {
  assert(kinds.size() == layout.size());
  // The index chooses the kind: with {fruit, fruit, bomb, fruit}, k = 2 gives a bomb. Any kind
  // other than `Target::bomb` becomes a fruit, so a new kind needs its own case here. Capturing
  // `kinds` by reference is enough because the lambda is used only during this call.
  place_on_layout(parent, script, names, layout, [&kinds](std::size_t k) -> MakeTarget {
    return kinds.begin()[k] == Target::bomb ? make_bomb : make_fruit;
  });
}
