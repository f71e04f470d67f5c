#pragma once
// The blade shop's screen: the selected blade's icon (pulsing) over turning rays, its name, a grid
// of sixteen blade buttons with their pictures, a lock overlay with the price on every blade from
// the second on, and a back button to the start screen.

namespace engine {
class GameObject;
}
class Knifes_Pannel;

namespace content {

/// Builds the shop under `panel`, an object on a canvas (the controller's KnifesPannel), and puts
/// Knifes_Pannel on it, bound to the sixteen buttons. Call it while `panel` is hidden or still
/// being built: the shop reads the saved state each time it is shown.
Knifes_Pannel& build_knifes_pannel(engine::GameObject& panel);

}  // namespace content
