#pragma once
// Where the game's page in the app store is: the web address that the share text carries and the
// application identifier that the store link is built from. These are settings of the program,
// written here and nowhere else; a run may override them (the command line's --store-url and
// --app-id) before the scene is built.

#include <string>

struct StorePage {
  static constexpr const char* default_app_id = "com.zandoro.game";
  static constexpr const char* default_web_address =
      "https://play.google.com/store/apps/details?id=com.zandoro.game";

  /// The web address of the store page, as the share text writes it (never built from app_id).
  std::string web_address = default_web_address;
  /// The running application's identifier.
  std::string app_id = default_app_id;

  /// The settings of the current run (one per world).
  static StorePage& current();
};
