#pragma once
// How a window is drawn. SDL's default renderer is OpenGL; on a display without direct rendering
// (a virtual frame buffer, a VNC or forwarded X server, a machine without a graphics card) that
// OpenGL is a software rasteriser which costs most of a core and about 80 MB for a 2D scene. There
// SDL's own software renderer, drawing into the window's plain X frame buffer, is several times cheaper.

#include <SDL.h>

#include <string>

namespace engine {

enum class WindowDrawing {
  sdl_default,  // SDL picks (OpenGL where the display renders directly)
  software,     // SDL's software renderer into the window's own frame buffer
  user_choice,  // SDL_RENDER_DRIVER was set: it stands
};

/// Decides how `window` is drawn and sets SDL's hints to match; call it before creating the window's
/// renderer. Only the X11 video driver is probed (for the DRI3, DRI2 or NV-GLX extensions that mean
/// an OpenGL on a graphics card); any other driver keeps SDL's default.
WindowDrawing choose_window_drawing(SDL_Window* window);

/// One line for the log saying what was chosen and why.
std::string describe(WindowDrawing drawing);

}  // namespace engine
