// Level 152 (hub and satellites, a shape of its own): two alike groups: `moverMain` at (-0.9, 2.6)
// and `moverPlumMain` at (0.9, 0.8), each hub a bar with a bomb, its three satellites short bars
// with a fruit each, around it.
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_152(engine::GameObject& root) {
  LevelScript& script = level_root(root, 152);
  struct Group {
    const char* hub;
    const char* satellites[3];
    engine::Vec2 at;
  };
  const Group groups[] = {{"moverMain", {"mover1", "mover2", "mover3"}, {-0.9, 2.6}},
                          {"moverPlumMain", {"moverPlum1", "moverPlum2", "moverPlum3"}, {0.9, 0.8}}};
  const engine::Vec2 around[] = {{-0.8, 0.6}, {0.8, 0.6}, {0, -0.8}};
  for (const Group& g : groups) {
    set_reference(script, g.hub, make_bar(root, g.hub, g.at, 0.9, {}, {0}));
    for (int i = 0; i < 3; ++i) {
      const engine::Vec2 p{g.at.x + around[i].x, g.at.y + around[i].y};
      set_reference(script, g.satellites[i], make_bar(root, g.satellites[i], p, 0.6, {0}));
    }
  }
}
