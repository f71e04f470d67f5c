#pragma once
// The first level's hint for a newcomer: how to shoot, what ends a try, and a hand that shows the
// pull on the resting blade. It belongs to the first level's template, so every try of that level
// starts with it, and it goes at the try's first shot (a press let go before the blade has left its
// rest is none). It takes no input; the hand keeps out of the way while the blade is held.

namespace engine {
class GameObject;
}

namespace content {

/// Adds the hint ("FirstLevelHint", tagged "level") under the level template's root.
void add_first_level_hint(engine::GameObject& level_root);

}  // namespace content
