// The game window, and the off-screen screenshot: both run the same scene through the SDL back end.
#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "app/commands.h"
#include "app/game_setup.h"
#include "app/script_player.h"
#include "app/user_files.h"
#include "engine/audio/audio.h"
#include "engine/folder_lock.h"
#include "engine/frame_pacer.h"
#include "engine/frame_rate.h"
#include "engine/log.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/sdl_renderer.h"
#include "engine/render/window_drawing.h"
#include "engine/scene/world.h"
#include "engine/sdl_input.h"

namespace {

int no_display(const std::string& why) {
  std::fprintf(stderr,
               "zandoro: cannot open the game window: %s\n"
               "  Run it on a desktop, or under a virtual display:  xvfb-run -a zandoro\n"
               "  Headless commands:  zandoro run --script FILE    zandoro --screenshot FILE --frames N\n",
               why.c_str());
  return 2;
}

// The view's size: the camera's, or the default portrait view.
void view_size(int& w, int& h) {
  const engine::Camera* cam = engine::Camera::main();
  w = cam ? cam->view_width : 540;
  h = cam ? cam->view_height : 960;
}

// The default window, shrunk to fit the display when it is smaller, keeping the portrait shape.
void window_size(int& w, int& h) {
  w = 540;
  h = 960;
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0 && usable.h < h + 40) {
    const double k = (usable.h - 40) / static_cast<double>(h);
    w = std::max(1, static_cast<int>(w * k));
    h = std::max(1, static_cast<int>(h * k));
  }
}

// Where no display answers, SDL goes on to try its Wayland driver, and Wayland's library then writes
// "error: XDG_RUNTIME_DIR is invalid or not set in the environment." to standard error whenever that
// variable is not a full path and WAYLAND_DISPLAY is not one either, although no compositor can be
// found then anyway. Unless the user picked the drivers, Wayland is left out of SDL's list in that
// case, so that what the user reads is the game's own message.
void leave_out_unreachable_wayland() {
  const auto full_path = [](const char* name) {
    const char* v = std::getenv(name);
    return v && v[0] == '/';
  };
  if (const char* chosen = std::getenv("SDL_VIDEODRIVER"); chosen && *chosen) return;
  if (full_path("XDG_RUNTIME_DIR") || full_path("WAYLAND_DISPLAY")) return;
  std::string drivers;
  for (int k = 0; k < SDL_GetNumVideoDrivers(); ++k) {
    const std::string name = SDL_GetVideoDriver(k);
    if (name == "wayland") continue;
    drivers += (drivers.empty() ? "" : ",") + name;
  }
  SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
}

double seconds_now() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

int run_window(const GameOptions& game) {
  std::vector<ScriptCommand> script;
  if (std::string why; !game.script.empty() && !load_script(game.script, script, why)) {
    std::fprintf(stderr, "zandoro: %s\n", why.c_str());
    return 2;
  }
  leave_out_unreachable_wayland();
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return no_display(SDL_GetError());
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  // With no display SDL falls back to drivers that show nothing: a window there would be invisible.
  if (driver == "offscreen" || driver == "dummy") {
    SDL_Quit();
    return no_display("no display (SDL video driver \"" + driver + "\")");
  }
  // A replayed script plays on a saved state of its own unless --prefs says whose.
  const SavedPrefs prefs = game.script.empty() ? SavedPrefs::player : SavedPrefs::only_asked;
  engine::FolderLock lock;  // outlives the world, whose end writes the saved state
  if (const std::string busy = lock_saved_state(game, prefs, lock); !busy.empty()) {
    // Said in a box too: a game started from the desktop has no terminal. SDL is shut down first (a
    // box needs no SDL_Init): its signal handlers would turn SIGTERM into a quit event that the box's
    // own loop never reads, and the process would then outlive a `kill` or a logout.
    std::fprintf(stderr, "zandoro: %s\n", busy.c_str());
    SDL_Quit();
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Zandoro", busy.c_str(), nullptr);
    return 2;
  }
  int ww = 0, wh = 0;
  window_size(ww, wh);
  SDL_Window* window = SDL_CreateWindow("Zandoro", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, ww, wh,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) {
    const std::string why = SDL_GetError();
    SDL_Quit();
    return no_display(why);
  }
  int rc = 0;
  try {
    const engine::WindowDrawing drawing = engine::choose_window_drawing(window);
    engine::log_line(
        drawing == engine::WindowDrawing::sdl_default ? engine::LogLevel::debug : engine::LogLevel::info,
        engine::describe(drawing));
    auto renderer = engine::SdlRenderer::for_window(window);
    engine::World world;
    world.system<engine::Audio>().open_device();  // before the scene, which may play at once
    prepare_world(world, game, prefs);
    // While a script plays, its input drives the game and the mouse is ignored; then the mouse takes over.
    std::optional<ScriptPlayer> player;
    if (!game.script.empty()) player.emplace(world, std::move(script));

    engine::FramePacer pacer(world.clock().step());
    engine::SdlInput input;
    int vsync = -1;
    for (bool quit = false; !quit;) {
      int vw = 0, vh = 0, w = 0, h = 0;
      view_size(vw, vh);
      SDL_GetWindowSize(window, &w, &h);
      const engine::Letterbox box = engine::Letterbox::fit(std::max(w, 1), std::max(h, 1), vw, vh);
      SDL_Event e;
      while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) quit = true;
        if (!player) input.feed(e, box, world.input());
      }
      engine::FrameRate& rate = world.system<engine::FrameRate>();
      if (rate.vsync_count() != vsync) {
        vsync = rate.vsync_count();
        SDL_RenderSetVSync(renderer->sdl(), vsync > 0 ? 1 : 0);
      }
      for (int n = pacer.begin_frame(seconds_now()); n > 0; --n) {
        if (player) {
          const ScriptPlayer::Feed feed = player->before_frame();
          player->screenshots_due().clear();  // the window takes no pictures
          if (feed == ScriptPlayer::Feed::failed)
            throw std::runtime_error(game.script + ":" + player->error());
          if (feed == ScriptPlayer::Feed::ended) player.reset();
        }
        world.step_frame();
      }
      world.system<engine::RenderSystem>().draw(*renderer);
      renderer->present();
      // With vertical sync the present waits for the display; without, we wait for the target rate.
      const double next = pacer.next_frame_time(seconds_now(), vsync > 0 ? 0 : rate.target_frame_rate());
      const double wait = next - seconds_now();
      if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "zandoro: %s\n", e.what());
    rc = 1;
  }
  SDL_DestroyWindow(window);
  TTF_Quit();
  SDL_Quit();
  return rc;
}

int run_screenshot(const GameOptions& game, const std::string& file, int frames) {
  // Found out before the frames are run, not after.
  if (std::string why; !writable_file_path(file, why)) {
    std::fprintf(stderr, "zandoro: cannot write the screenshot %s: %s\n", file.c_str(), why.c_str());
    return 2;
  }
  return run_guarded([&] {
    engine::FolderLock lock;  // outlives the world, whose end writes the saved state
    if (const std::string busy = lock_saved_state(game, SavedPrefs::only_asked, lock); !busy.empty()) {
      std::fprintf(stderr, "zandoro: %s\n", busy.c_str());
      return 2;
    }
    engine::World world;
    prepare_world(world, game, SavedPrefs::only_asked);
    int vw = 0, vh = 0;
    view_size(vw, vh);
    auto renderer = engine::SdlRenderer::offscreen(vw, vh);
    engine::RenderSystem& render = world.system<engine::RenderSystem>();
    for (int i = 0; i < frames; ++i) {
      world.step_frame();
      render.draw(*renderer);
      if (i + 1 < frames) renderer->present();
    }
    std::string error;
    if (!engine::save_png(renderer->read_pixels(), file, error)) {
      std::fprintf(stderr, "zandoro: %s\n", error.c_str());
      return 2;
    }
    return 0;
  });
}
