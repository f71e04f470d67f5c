#pragma once
// The pictures of the sixteen blades, shared by the blade templates and the shop's icons and
// buttons. A picture points along +y (tip up), centred on the origin, about 1.5 units from pommel to
// tip and 0.3 wide, in the local units of the object it is drawn under.

#include <string>

namespace engine {
class GameObject;
}

namespace content {

inline constexpr int blade_count = 16;

/// The name of blade `index` (0 to 15), as the shop shows it.
const char* blade_name(int index);

/// Draws blade `index` under `parent` as child objects, drawn from `sorting_order` up.
void draw_blade(engine::GameObject& parent, int index, int sorting_order = 10);

}  // namespace content
