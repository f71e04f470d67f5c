/*
 * Builds the hubs and the ring of movers that the layout-morph scripts work on. Targets on a hub
 * are its children and turn with it, while the movers are children of the root and keep their own
 * places. Hubs and movers are set as the script's references by name; the targets on a hub are
 * not.
 */
#include "content/levels/layout_morph.h"

#include <cmath>
#include <numbers>
#include <string>

#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

namespace layout_morph {

// The four fruits stand 1.12 from the hub's centre at (0, 1.65): 1.65 + 1.12 = 2.77 at the top,
// 1.65 - 1.12 = 0.53 at the bottom. If the hub moves, all four points must move with it.
void make_square_hops_short_hub(engine::GameObject& root, LevelScript& script) {
  engine::GameObject& mover = make_platform(root, one_hub.list[0], {0, 1.65}, {1.1, 0.18});
  make_fruit(mover, {-0.45, 0.3});
  make_bomb(mover, {0.45, 0.3});
  set_references(script, {&mover});
  // Not on the square: the first hop brings them there.
  make_fruits(root, script, square_hoppers, {{0, 2.77}, {-1.12, 1.65}, {1.12, 1.65}, {0, 0.53}});
  make_bars(root, script, square_hops_bar, {{0, -0.2}}, {{1.6, {-0.7}, {0.7}}});
}

void make_square_hops_crossed_hubs(engine::GameObject& root, LevelScript& script) {
  engine::GameObject& mover = make_platform(root, one_hub.list[0], {0, 1.65}, {0.9, 0.12});
  make_bomb(mover, {0.35, 0});
  // Same centre and size as `mover`, but turned 90 degrees: its fruit stands above the centre at
  // (0, 2.0), while the bomb of `mover` is to the right at (0.35, 1.65).
  engine::GameObject& plum = make_platform(root, plum_hub.list[0], {0, 1.65}, {0.9, 0.12}, 90);
  make_fruit(plum, {0.35, 0});
  set_references(script, {&mover, &plum});
  make_fruits(root, script, square_hoppers, square_top_bottom);
  make_bars(root, script, square_hops_bar, {{0, -0.9}}, {{1.6, {-0.65, 0.65}, {0.3}}});
}

void make_octagon_hub_and_ring(engine::GameObject& root, LevelScript& script, float radius) {
  // A group, not a platform: the hub has no bar of its own, only the four fruits that follow it.
  engine::GameObject& hub = make_group(root, octagon_hub.list[0], {0, 1.8});
  for (engine::Vec2 p : {engine::Vec2{0.45, 0}, {-0.45, 0}, {0, 0.45}, {0, -0.45}}) make_fruit(hub, p);
  set_references(script, {&hub});
  for (int k = 0; k < 8; ++k) {
    const std::string& name = octagon_eight.list[static_cast<std::size_t>(k)];
    // Subtracting 45 degrees for each k goes clockwise: 22.5, -22.5, -67.5 and so on. The bombs, k
    // = 2 at -67.5 and k = 6 at -247.5, are half a turn apart and so face each other across the
    // hub.
    const double a = (22.5 - 45.0 * k) * std::numbers::pi / 180;
    const engine::Vec2 start = {static_cast<float>(radius * std::cos(a)),
                                static_cast<float>(1.8 + radius * std::sin(a))};
    engine::GameObject& m = k == 2 || k == 6 ? make_bomb(root, start, name) : make_fruit(root, start, name);
    set_reference(script, name.c_str(), m);
  }
}

void make_ring_trade_crossed_hubs(engine::GameObject& root, LevelScript& script,
                                  const steps::Layout& blackberry_layout) {
  engine::GameObject& blackberry = make_platform(root, blackberry_hub.list[0], {0, 1.8}, {1.3, 0.14});
  make_bomb(blackberry, {0.55, 0});
  make_bomb(blackberry, {-0.55, 0});
  engine::GameObject& plum = make_platform(root, plum_hub.list[0], {0, 1.8}, {0.8, 0.14}, 90);
  // Both fruits share one name, which is harmless to the script's references because they are not
  // set as any.
  make_fruit(plum, {0.3, 0}, "plum");
  make_fruit(plum, {-0.3, 0}, "plum");
  set_references(script, {&blackberry, &plum});
  make_fruits(root, script, blackberries, blackberry_layout);
  make_fruits(root, script, plums, plums_large);
}

void make_ring_trade_bomb_hubs(engine::GameObject& root, LevelScript& script) {
  engine::GameObject& blackberry = make_platform(root, blackberry_hub.list[0], {0, 1.8}, {1.2, 0.12});
  make_bomb(blackberry, {0.5, 0});
  engine::GameObject& plum = make_platform(root, plum_hub.list[0], {0, 1.8}, {1.2, 0.12}, 90);
  // On a bar turned 90 degrees, local x = -0.5 is below the centre, so this bomb stands at (0,
  // 1.3) and the other hub's at (0.5, 1.8).
  make_bomb(plum, {-0.5, 0});
  set_references(script, {&blackberry, &plum});
  // A blackberry and a plum in turn: the fruits draw their sway in this order.
  for (std::size_t k = 0; k < 4; ++k) {
    // Each call passes one name and one point. A single call for each kind would create all four
    // blackberries before the first plum and change the order.
    make_fruits(root, script, blackberries.list[k], {blackberries_large[k]});
    make_fruits(root, script, plums.list[k], {plums_small[k]});
  }
}

}  // namespace layout_morph
