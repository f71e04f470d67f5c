#pragma once
// The interface sounds of the UI hub, synthesized at start-up: the click (the hub's audio source's
// own clip), the refusal, the coins, the target hit, the aiming, the miss and the explosion.

namespace engine {
class GameObject;
}
class UI_manager;

namespace content {

/// Puts the hub's audio source (with the click as its own clip) on `source` and gives `ui` its
/// clips and that source.
void add_interface_sounds(UI_manager& ui, engine::GameObject& source);

}  // namespace content
