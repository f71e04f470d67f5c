#include "engine/render/window_drawing.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <cstdlib>
#include <cstring>

namespace engine {

namespace {

bool has_extension(Display* display, const char* name) {
  int opcode = 0, event = 0, error = 0;
  return XQueryExtension(display, name, &opcode, &event, &error) != 0;
}

// Direct rendering is what lets an OpenGL client draw on a graphics card: Mesa's drivers reach it
// through DRI3 or DRI2, the NVIDIA driver through its own GLX extension. Without any of them GLX
// can only rasterise in software.
bool renders_directly(Display* display) {
  return has_extension(display, "DRI3") || has_extension(display, "DRI2") || has_extension(display, "NV-GLX");
}

}  // namespace

WindowDrawing choose_window_drawing(SDL_Window* window) {
  if (const char* driver = std::getenv("SDL_RENDER_DRIVER"); driver && *driver)
    return WindowDrawing::user_choice;
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11 || !info.info.x11.display)
    return WindowDrawing::sdl_default;
  if (renders_directly(info.info.x11.display)) return WindowDrawing::sdl_default;
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  // Without this SDL would back the window's frame buffer with an OpenGL texture again.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  return WindowDrawing::software;
}

std::string describe(WindowDrawing drawing) {
  switch (drawing) {
    case WindowDrawing::software:
      return "the display renders nothing directly: drawing with SDL's software renderer";
    case WindowDrawing::user_choice:
      return std::string("render driver set by SDL_RENDER_DRIVER: ") + std::getenv("SDL_RENDER_DRIVER");
    case WindowDrawing::sdl_default: break;
  }
  return "drawing with SDL's default renderer";
}

}  // namespace engine
