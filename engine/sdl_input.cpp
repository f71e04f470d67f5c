/*
 * Translates SDL mouse, touch and key events into the game's input queue, with mouse and touch
 * sharing one pointer. Each call to feed handles one event, and the only state kept between calls
 * is which finger currently drives the pointer.
 */
#include "engine/sdl_input.h"

namespace engine {

Key key_from_sdl(SDL_Keycode key) {
  switch (key) {
    case SDLK_o: return Key::O;
    case SDLK_i: return Key::I;
    case SDLK_p: return Key::P;
    case SDLK_ESCAPE:
    // Android's back button arrives as this key and acts as Escape.
    case SDLK_AC_BACK: return Key::Escape;
    case SDLK_SPACE: return Key::Space;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    default: return Key::Other;
  }
}

void SdlInput::feed(const SDL_Event& e, const Letterbox& window, Input& input) {
  auto mouse_px = [&](int x, int y) {
    return window.to_view({static_cast<float>(x), static_cast<float>(y)});
  };
  // Touch positions are fractions of the window.
  auto touch_px = [&](float fx, float fy) {
    // The window size is rebuilt from the letterbox: the scaled view plus a bar on both sides. A
    // view 320 wide at scale 2 with offset 40 gives 720, so a touch at 0.5 lies at window pixel
    // 360.
    const float w = window.view_width * window.scale + 2 * window.offset_x;
    const float h = window.view_height * window.scale + 2 * window.offset_y;
    return window.to_view({fx * w, fy * h});
  };
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
        input.push_pointer_down(mouse_px(e.button.x, e.button.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
        input.push_pointer_up(mouse_px(e.button.x, e.button.y));
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which != SDL_TOUCH_MOUSEID) input.push_pointer_move(mouse_px(e.motion.x, e.motion.y));
      break;
    case SDL_FINGERDOWN:
      // While one finger is down, further ones are ignored. After it lifts, a finger still resting
      // on the screen does not take over; the next new press does.
      if (!finger_down_) {
        finger_down_ = true;
        finger_ = e.tfinger.fingerId;
        input.push_pointer_down(touch_px(e.tfinger.x, e.tfinger.y));
      }
      break;
    case SDL_FINGERMOTION:
      if (finger_down_ && e.tfinger.fingerId == finger_)
        input.push_pointer_move(touch_px(e.tfinger.x, e.tfinger.y));
      break;
    case SDL_FINGERUP:
      if (finger_down_ && e.tfinger.fingerId == finger_) {
        finger_down_ = false;
        input.push_pointer_up(touch_px(e.tfinger.x, e.tfinger.y));
      }
      break;
    case SDL_KEYDOWN:
      // Auto-repeat events are dropped, so holding a key counts as one press.
      if (!e.key.repeat) input.push_key_down(key_from_sdl(e.key.keysym.sym));
      break;
    default: break;
  }
}

}  // namespace engine
