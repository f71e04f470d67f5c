/*
 * Carries out platform requests through SDL and logs what became of each one. Sharing and opening
 * addresses first check that SDL's video subsystem is running and give up without it; failures are
 * logged with SDL's error text and never thrown to the caller.
 */
#include "engine/platform/desktop.h"

#include <SDL.h>

#include "engine/log.h"

namespace engine {

void DesktopVibration::vibrate(std::int64_t milliseconds) {
  log_line(LogLevel::debug, "vibrate " + std::to_string(milliseconds) + " ms (no vibrator on this device)");
}

void ClipboardShare::share(const std::string& subject, const std::string& text) {
  // Cleared first, so that a share without a display does not leave the previous outcome standing
  // as its own.
  notice_.clear();
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
    log_line(LogLevel::info, "share \"" + subject + "\": no display, nothing put on the clipboard");
    return;
  }
  if (SDL_SetClipboardText(text.c_str()) != 0) {
    log_line(LogLevel::warning, "share \"" + subject + "\": cannot use the clipboard: " + SDL_GetError());
    notice_ = "Could not copy the link";
    return;
  }
  log_line(LogLevel::info, "share \"" + subject + "\": text put on the clipboard");
  notice_ = "Link copied";
}

void DesktopAddresses::open(const std::string& address) {
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
    log_line(LogLevel::info, "open address " + address + ": no display, not opened");
    return;
  }
  if (SDL_OpenURL(address.c_str()) != 0) {
    log_line(LogLevel::warning, "cannot open address " + address + ": " + SDL_GetError());
    return;
  }
  log_line(LogLevel::info, "opened address " + address);
}

}  // namespace engine
