#pragma once
// The objects of the layout-morph levels, shared by their templates. The groups that jump stand on
// the layouts of their family (levels/families/layout_morph.h), named by its reference lists.

#include "levels/families/layout_morph.h"

namespace engine {
class GameObject;
}

namespace layout_morph {

/// Square hops round a short hub: `mover` about (0, 1.65) with a fruit and a bomb, four fruits
/// mover1 .. mover4 a quarter turn apart around it, and a bar `mover5` with a fruit and a bomb
/// below them.
void make_square_hops_short_hub(engine::GameObject& root, LevelScript& script);

/// Square hops round two crossed hubs at (0, 1.65), `mover` with a bomb at its end and `moverPlum`
/// with a fruit; the four fruits on square_top_bottom, where the top-bottom block leaves them; and
/// below them `mover5`, a bar with a fruit at each end and a bomb in its middle.
void make_square_hops_crossed_hubs(engine::GameObject& root, LevelScript& script);

/// Octagon swaps: a hub `mover0` about (0, 1.8) with fruits on a cross, and the eight (fruits, with
/// bombs at mover3 and mover7) an eighth of a turn apart on a circle of `radius` about it, mover1
/// 22.5 degrees above +x and the others following clockwise: their start positions.
void make_octagon_hub_and_ring(engine::GameObject& root, LevelScript& script, float radius);

/// Ring trade round two crossed hubs about (0, 1.8) (the blackberry bar with a bomb at each end,
/// the plum bar with two fruits): the blackberries on `blackberry_layout`, the plums on plums_large.
void make_ring_trade_crossed_hubs(engine::GameObject& root, LevelScript& script,
                                  const steps::Layout& blackberry_layout);

/// Ring trade round two hub bars crossing at (0, 1.8), each with a bomb at one end: the eight
/// fruits on layout 2 (blackberries_large and plums_small), where the cycle's last jump leaves them.
void make_ring_trade_bomb_hubs(engine::GameObject& root, LevelScript& script);

}  // namespace layout_morph
