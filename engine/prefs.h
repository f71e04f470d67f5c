#pragma once
// The persistent key-value preference store: string keys to 32-bit signed integers.
//
// Each write is durable when set_int returns: the whole store is written to a temporary file,
// flushed and synced, renamed over the store file, and the directory is synced. A process killed at
// any moment leaves either the old or the new file. A damaged or unreadable store file is moved aside
// to a backup name with one warning, and the store starts empty; it is never overwritten unkept.

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace engine {

class Log;

class Prefs {
 public:
  /// A store that lives in memory only (tests, tools that must not touch the player's data).
  Prefs() = default;
  /// A store kept in `dir`/prefs.json; the directory is created when missing. Problems with the file
  /// are reported through `log`.
  Prefs(std::filesystem::path dir, Log& log);

  bool has_key(const std::string& key) const { return values_.count(key) != 0; }
  std::int32_t get_int(const std::string& key, std::int32_t fallback = 0) const;
  void set_int(const std::string& key, std::int32_t value);

  /// Path of the store file; empty for an in-memory store.
  const std::filesystem::path& file() const { return file_; }

  /// Where the store lives unless told otherwise: $ZANDORO_PREFS_DIR, else $XDG_DATA_HOME/zandoro,
  /// else ~/.local/share/zandoro.
  static std::filesystem::path default_dir();

 private:
  void load();
  void save();

  std::map<std::string, std::int32_t> values_;
  std::filesystem::path file_;
  Log* log_ = nullptr;
};

}  // namespace engine
