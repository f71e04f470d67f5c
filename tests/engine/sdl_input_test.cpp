// Window events reach the game's input in view pixels, through the letterbox.
#include "engine/sdl_input.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

// Motion and button events keep their position in different members of the SDL_Event union, so the
// type decides which is filled. Button events are always the left button.
SDL_Event mouse(Uint32 type, int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = x;
    e.motion.y = y;
    e.motion.which = which;
  } else {
    e.button.x = x;
    e.button.y = y;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.which = which;
  }
  return e;
}

// Finger positions are fractions of the window from 0 to 1, not pixels as for the mouse.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

// A 1080 x 960 window: the 540 x 960 view sits in the middle, between bars of 270 pixels.
const Letterbox wide = Letterbox::fit(1080, 960, 540, 960);

TEST(SdlInput, MousePressesLandInViewPixels) {
  SdlInput sdl;
  Input in;
  // The view is not scaled in this window, only moved by the 270 pixel bar, so x = 370 becomes 100
  // and y stays as it is.
  sdl.feed(mouse(SDL_MOUSEBUTTONDOWN, 370, 100), wide, in);
  // Presses, releases and the position are read after sample, which takes in the events fed before
  // it.
  in.sample();
  EXPECT_TRUE(in.pointer_went_down());
  EXPECT_EQ(in.pointer(), (Vec2{100, 100}));
  sdl.feed(mouse(SDL_MOUSEMOTION, 470, 200), wide, in);
  sdl.feed(mouse(SDL_MOUSEBUTTONUP, 470, 200), wide, in);
  in.sample();
  EXPECT_TRUE(in.pointer_went_up());
  EXPECT_EQ(in.pointer(), (Vec2{200, 200}));
}

TEST(SdlInput, TouchDrivesThePointerAndItsMouseEchoIsIgnored) {
  SdlInput sdl;
  Input in;
  sdl.feed(finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f), wide, in);
  // SDL marks a mouse event made from a touch with SDL_TOUCH_MOUSEID; this one repeats the first
  // finger's spot, as 0.5 * 1080 = 540 and 0.25 * 960 = 240.
  sdl.feed(mouse(SDL_MOUSEBUTTONDOWN, 540, 240, SDL_TOUCH_MOUSEID), wide, in);
  sdl.feed(finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f), wide, in);  // a second finger: ignored
  in.sample();
  EXPECT_TRUE(in.pointer_went_down());
  EXPECT_EQ(in.pointer(), (Vec2{270, 240}));
  // Finger 8 never drove the pointer, so the release and the final position belong to finger 7:
  // 540 - 270 = 270 across and 0.5 * 960 = 480 down.
  sdl.feed(finger(SDL_FINGERUP, 8, 0.9f, 0.9f), wide, in);
  sdl.feed(finger(SDL_FINGERMOTION, 7, 0.5f, 0.5f), wide, in);
  sdl.feed(finger(SDL_FINGERUP, 7, 0.5f, 0.5f), wide, in);
  in.sample();
  EXPECT_TRUE(in.pointer_went_up());
  EXPECT_EQ(in.pointer(), (Vec2{270, 480}));
}

TEST(SdlInput, KeysMapToTheGamesKeys) {
  struct Case {
    SDL_Keycode sdl;
    Key key;
  };
  // The Android back button shares Key::Escape with the Escape key, and a key without a mapping of
  // its own becomes Key::Other.
  for (Case c : {Case{SDLK_o, Key::O}, Case{SDLK_i, Key::I}, Case{SDLK_p, Key::P},
                 Case{SDLK_ESCAPE, Key::Escape}, Case{SDLK_AC_BACK, Key::Escape}, Case{SDLK_a, Key::Other}}) {
    EXPECT_EQ(key_from_sdl(c.sdl), c.key) << c.sdl;
  }
  SdlInput sdl;
  Input in;
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = SDLK_p;
  e.key.repeat = 1;  // auto-repeat does not press again
  sdl.feed(e, wide, in);
  e.key.repeat = 0;
  // Only the repeat flag differs from the event before, so this one is the real press.
  sdl.feed(e, wide, in);
  in.sample();
  EXPECT_TRUE(in.key_went_down(Key::P));
}

}  // namespace
