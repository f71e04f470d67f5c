#pragma once
// The blade shop screen's contents (its sixteen blade buttons, their icons, names, locks and rays,
// and its back button `From_KnifesPannel_to_StartPannel`), built into the screen object
// `KnifesPannel` that the scene makes and hands to the controller.

namespace engine {
class GameObject;
}

namespace content {

/// Fills the (hidden) shop screen object `KnifesPannel`.
void build_shop(engine::GameObject& KnifesPannel);

}  // namespace content
