#pragma once
// The persistent key-value preference store: string keys to 32-bit signed integers.
//
// Reads see every write at once. Writes reach the file together at the next commit(), which the
// world's frame calls at the end of every frame (and the world's destruction at exit): all values
// are written to a temporary file of a unique name beside the store file, flushed and synced,
// renamed over the store file, and the folder is synced. A process killed at any moment therefore
// leaves the store file as it was after some commit, with all or none of one frame's writes; two
// processes on one folder never leave a partial file (the last complete commit wins).
//
// Only a regular file of at most max_file_bytes is read (a FIFO, a device, a folder or a link to
// one is damage, and is never opened for a blocking read). A file that is not a JSON object is
// damaged as a whole; an entry whose value is not a 32-bit integer (a fraction, a number beyond 32
// bits, a string, a nested value) is dropped with one warning per key, as if absent. A damaged file
// is kept aside under a name of its own (prefs.json.damaged-<time>[-n]), never over an earlier
// backup, and the log says where, or why it could not be kept; a file that cannot be kept aside is
// never overwritten (the store then lives in memory for the run).

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

#include "engine/prefs_files.h"

namespace engine {

class Log;

class Prefs {
 public:
  /// Largest store file that is read, in bytes (a store of every key of the game is a few hundred).
  static constexpr std::size_t max_file_bytes = 64 * 1024;

  /// A store that lives in memory only (tests, tools that must not touch the player's data).
  Prefs() = default;
  /// A store kept in `dir`/prefs.json; the directory is created when missing. Problems with the file
  /// are reported through `log`, which must outlive the store.
  Prefs(std::filesystem::path dir, Log& log);
  Prefs(Prefs&& other) noexcept;
  /// Commits this store's pending writes before it takes over `other`.
  Prefs& operator=(Prefs&& other) noexcept;
  Prefs(const Prefs&) = delete;
  Prefs& operator=(const Prefs&) = delete;
  /// Commits the pending writes.
  ~Prefs();

  bool has_key(const std::string& key) const { return values_.count(key) != 0; }
  std::int32_t get_int(const std::string& key, std::int32_t fallback = 0) const;
  /// Reads see the value at once; the file gets it at the next commit().
  void set_int(const std::string& key, std::int32_t value);

  /// Writes every value set since the last commit in one atomic replacement of the file, durable
  /// when this returns. Does nothing when nothing changed, or for an in-memory store. A failure
  /// leaves the file as it was and the writes pending: every later commit tries again, and the log
  /// tells of the first failure of a run of them.
  void commit();
  /// True when writes wait for commit() (also after a commit that failed).
  bool pending() const { return dirty_; }

  /// The calls a commit makes to the file system; `files` must outlive the store. For tests that
  /// fail a commit at one of its steps or interleave another store's work there.
  void set_files(const PrefsFiles& files) { files_ = &files; }

  /// Path of the store file; empty for an in-memory store (or one whose file could not be kept).
  const std::filesystem::path& file() const { return file_; }

  /// Where the store lives unless told otherwise: $ZANDORO_PREFS_DIR, else $XDG_DATA_HOME/zandoro,
  /// else ~/.local/share/zandoro.
  static std::filesystem::path default_dir();

 private:
  void load();
  /// Moves the damaged store file aside (or, given its bytes in `copy`, writes them to the backup)
  /// and logs what happened, and `then` when it was kept; false (and the file forgotten, never to be
  /// overwritten) when it could not be kept.
  bool keep_aside(const std::string& problem, const std::string& then, const std::string* copy = nullptr);
  void remove_stale_temporaries();

  std::map<std::string, std::int32_t> values_;
  std::filesystem::path file_;
  Log* log_ = nullptr;
  const PrefsFiles* files_ = &PrefsFiles::system();
  bool dirty_ = false;
  bool failing_ = false;  // the last commit failed
};

}  // namespace engine
