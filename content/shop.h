#pragma once
// The blade shop's screen: the selected blade's icon (pulsing) over turning rays, its name, a grid
// of sixteen blade buttons with their pictures, a lock overlay with the price on every blade from
// the second on, and the back button to the start screen.

#include "engine/math.h"

namespace engine {
class GameObject;
}
class Knifes_Pannel;

namespace content {

/// Fills the shop screen object `KnifesPannel` (on a canvas) and puts Knifes_Pannel on it, bound to
/// the sixteen buttons; its back button is `From_KnifesPannel_to_StartPannel`. Call it while the
/// screen is hidden or still being built: the shop reads the saved state each time it is shown.
Knifes_Pannel& build_shop(engine::GameObject& KnifesPannel);

/// Side of a blade button, and the centre of button `index` (0 to 15, four to a row), view pixels.
inline constexpr float shop_button_size = 108;
engine::Vec2 shop_button_position(int index);
/// Where the notice of a blade too dear shows: between the blade's name and the grid.
inline constexpr engine::Vec2 shop_notice_position{0, 116};

}  // namespace content
