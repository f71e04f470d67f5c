#pragma once
// Window events into the game's input (engine/input.h). Mouse and touch drive the pointer: window
// pixels are mapped back to view pixels through the letterbox, so a press lands where the picture
// shows it. Only the left button and the first finger down count; the mouse events SDL makes up
// from touches are ignored (the touches themselves are used). Keys map to engine::Key.

#include <SDL.h>

#include <cstdint>

#include "engine/input.h"
#include "engine/render/letterbox.h"

namespace engine {

/// The game's key for an SDL key (Other for keys the game has no name for).
Key key_from_sdl(SDL_Keycode key);

class SdlInput {
 public:
  /// Queues the input that `event` carries. `window` is the letterbox of the view in the window's
  /// own coordinates (the size of SDL_GetWindowSize, which mouse events use).
  void feed(const SDL_Event& event, const Letterbox& window, Input& input);

 private:
  bool finger_down_ = false;
  SDL_FingerID finger_ = 0;
};

}  // namespace engine
