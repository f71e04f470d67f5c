// Level 299 (hub and satellites, a shape of its own): two hubs, `moverMain` high on the left and
// `moverMainPlum` low on the right, each with a bomb at its centre and two satellite bars hanging
// on it at either side, each satellite with a fruit at each end.
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_299(engine::GameObject& root) {
  LevelScript& script = level_root(root, 299);
  struct Hub {
    const char* name;
    engine::Vec2 at;
    const char* left;
    const char* right;
  };
  for (const Hub& h : {Hub{"moverMain", {-1.0, 2.6}, "mover1", "mover2"},
                       Hub{"moverMainPlum", {1.0, 0.6}, "moverPlum1", "moverPlum2"}}) {
    engine::GameObject& hub = make_platform(root, h.name, h.at, {2.0, 0.12});
    make_bomb(hub, {0, 0});
    set_reference(script, h.name, hub);
    set_reference(script, h.left, make_bar(hub, h.left, {-0.9, 0}, 0.7, {-0.25, 0.25}));
    set_reference(script, h.right, make_bar(hub, h.right, {0.9, 0}, 0.7, {-0.25, 0.25}));
  }
}
