#include "engine/prefs.h"

#include <fcntl.h>
#include <stdio.h>  // renameat2
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>

#include "engine/log.h"
#include "engine/regular_file.h"

namespace engine {

namespace fs = std::filesystem;
using json = nlohmann::json;

namespace {

// Temporaries older than this are left over from a process that died mid-write: no write takes
// anywhere near as long.
constexpr auto stale_temporary_age = std::chrono::minutes(10);
const std::string temporary_infix = ".tmp-";

std::string error_text(int err) { return std::strerror(err); }

// A piece of untrusted text, short and printable, for a log line.
std::string shown(std::string_view s, std::size_t max = 40) {
  std::string out;
  for (char c : s.substr(0, max)) out.push_back(c >= 0x20 && c < 0x7f ? c : '?');
  if (s.size() > max) out += "...";
  return out;
}

// Writes all of `data` and syncs it. 0 or an errno value.
int write_synced(const PrefsFiles& files, int fd, const std::string& data) {
  const char* p = data.data();
  std::size_t left = data.size();
  while (left > 0) {
    ssize_t n = files.write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  return files.sync(fd) == 0 ? 0 : errno;
}

// Reads a store file as events, so that nesting of any depth costs no recursion: a JSON object whose
// values are 32-bit integers. Entries with any other value are collected as damaged keys.
class StoreParser {
 public:
  std::map<std::string, std::int32_t> values;
  std::map<std::string, std::string> damaged;  // key -> what it held, for the log
  std::string problem;                         // set when the file as a whole is damaged

  bool null() { return value("null", std::nullopt); }
  bool boolean(bool b) { return value(b ? "true" : "false", std::nullopt); }
  bool number_integer(json::number_integer_t v) { return value(std::to_string(v), to_int32(v)); }
  bool number_unsigned(json::number_unsigned_t v) {
    return value(std::to_string(v),
                 v <= static_cast<json::number_unsigned_t>(std::numeric_limits<std::int32_t>::max())
                     ? std::optional<std::int32_t>(static_cast<std::int32_t>(v))
                     : std::nullopt);
  }
  bool number_float(json::number_float_t, const json::string_t& text) {
    return value(shown(text, 24), std::nullopt);
  }
  bool string(json::string_t&) { return value("a string", std::nullopt); }
  bool binary(json::binary_t&) { return value("binary data", std::nullopt); }
  bool start_object(std::size_t) {
    if (depth_ == 1) value("an object", std::nullopt);
    ++depth_;
    return true;
  }
  bool end_object() {
    --depth_;
    return true;
  }
  bool start_array(std::size_t) {
    if (depth_ == 0) return whole("is not a JSON object");
    if (depth_ == 1) value("an array", std::nullopt);
    ++depth_;
    return true;
  }
  bool end_array() {
    --depth_;
    return true;
  }
  bool key(json::string_t& k) {
    if (depth_ == 1) key_ = k;
    return true;
  }
  bool parse_error(std::size_t position, const std::string&, const json::exception&) {
    return whole("is not valid JSON (at byte " + std::to_string(position) + ")");
  }

 private:
  static std::optional<std::int32_t> to_int32(std::int64_t v) {
    if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
      return std::nullopt;
    return static_cast<std::int32_t>(v);
  }
  bool whole(std::string why) {
    problem = std::move(why);
    return false;
  }
  // A value at the top level is not an object; inside the object it is an entry (the last of
  // duplicate keys wins); deeper, it belongs to an entry already counted as damaged.
  bool value(std::string what, std::optional<std::int32_t> v) {
    if (depth_ == 0) return whole("is not a JSON object");
    if (depth_ > 1) return true;
    if (v) {
      values[key_] = *v;
      damaged.erase(key_);
    } else {
      damaged[key_] = std::move(what);
      values.erase(key_);
    }
    return true;
  }

  int depth_ = 0;  // 1: inside the top object
  std::string key_;
};

std::string utc_stamp() {
  const std::time_t now = std::time(nullptr);
  std::tm t{};
  ::gmtime_r(&now, &t);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &t);
  return buf;
}

bool path_exists(const fs::path& p) {
  struct stat st {};
  return ::lstat(p.c_str(), &st) == 0;
}

// Creates `to`, which must not exist yet, with `bytes` in it, synced. 0 or an errno value.
int write_new_file(const PrefsFiles& files, const fs::path& to, const std::string& bytes) {
  const int fd = ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) return errno;
  const int err = write_synced(files, fd, bytes);
  ::close(fd);
  if (err != 0) ::unlink(to.c_str());
  return err;
}

// Renames `from` to `to` unless `to` exists. 0 or an errno value.
int rename_no_replace(const fs::path& from, const fs::path& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return errno;
  // A file system without the flag: test first (a race here costs at most an older backup).
  if (path_exists(to)) return EEXIST;
  return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

}  // namespace

Prefs::Prefs(fs::path dir, Log& log) : log_(&log) {
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (ec) {
    log.warning("prefs: cannot create " + dir.string() + " (" + ec.message() +
                "); settings will not be kept after this run");
    return;
  }
  file_ = dir / "prefs.json";
  remove_stale_temporaries();
  load();
}

Prefs::Prefs(Prefs&& other) noexcept
    : values_(std::move(other.values_)),
      file_(std::move(other.file_)),
      log_(other.log_),
      files_(other.files_),
      dirty_(other.dirty_),
      failing_(other.failing_) {
  other.file_.clear();
  other.dirty_ = false;
}

Prefs& Prefs::operator=(Prefs&& other) noexcept {
  if (this != &other) {
    commit();
    values_ = std::move(other.values_);
    file_ = std::move(other.file_);
    log_ = other.log_;
    files_ = other.files_;
    dirty_ = other.dirty_;
    failing_ = other.failing_;
    other.file_.clear();
    other.dirty_ = false;
  }
  return *this;
}

Prefs::~Prefs() { commit(); }

fs::path Prefs::default_dir() {
  if (const char* d = std::getenv("ZANDORO_PREFS_DIR"); d && *d) return d;
  if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return fs::path(x) / "zandoro";
  if (const char* h = std::getenv("HOME"); h && *h) return fs::path(h) / ".local/share/zandoro";
  return fs::current_path() / "zandoro-data";
}

void Prefs::remove_stale_temporaries() {
  const std::string prefix = file_.filename().string() + temporary_infix;
  const auto now = fs::file_time_type::clock::now();
  std::error_code ec;
  for (fs::directory_iterator it(file_.parent_path(), ec), end; !ec && it != end; it.increment(ec)) {
    const fs::path& p = it->path();
    if (p.filename().string().rfind(prefix, 0) != 0 || !it->is_regular_file(ec)) continue;
    const auto written = fs::last_write_time(p, ec);
    if (!ec && now - written > stale_temporary_age) fs::remove(p, ec);
  }
}

void Prefs::load() {
  const FileRead f = read_regular_file(file_, max_file_bytes);
  if (f.status == FileRead::missing) return;
  StoreParser parser;
  std::string problem = f.status == FileRead::refused ? "cannot be read (" + f.why + ")" : "";
  if (problem.empty()) {
    json::sax_parse(f.text, &parser, json::input_format_t::json, /*strict=*/true);
    problem = parser.problem;
  }
  if (!problem.empty()) {
    keep_aside(problem, "starting from defaults");
    return;
  }
  values_ = std::move(parser.values);
  if (parser.damaged.empty()) return;
  // One line per key, up to a point: a file of thousands of bad entries says so in a dozen lines.
  constexpr std::size_t most_lines = 10;
  std::size_t n = 0;
  for (const auto& [key, what] : parser.damaged) {
    if (!log_ || n++ == most_lines) break;
    log_->warning("prefs: " + file_.string() + ": \"" + shown(key) + "\" holds " + what +
                  ", not a 32-bit integer; it reads as absent");
  }
  if (log_ && parser.damaged.size() > most_lines) {
    log_->warning("prefs: " + file_.string() + ": " + std::to_string(parser.damaged.size() - most_lines) +
                  " more entries like these read as absent");
  }
  // The good entries are written back at once, once the original is safe.
  // Copied, not moved: until the repaired store replaces it, the original stays the store file.
  if (keep_aside("holds values that are not 32-bit integers", "the other values are kept", &f.text)) {
    dirty_ = true;
    commit();
  }
}

bool Prefs::keep_aside(const std::string& problem, const std::string& then, const std::string* copy) {
  const fs::path base = fs::path(file_.string() + ".damaged-" + utc_stamp());
  int err = EEXIST;
  fs::path backup;
  for (int n = 1; n <= 1000 && err == EEXIST; ++n) {
    backup = n == 1 ? base : fs::path(base.string() + "-" + std::to_string(n));
    err = copy ? write_new_file(*files_, backup, *copy) : rename_no_replace(file_, backup);
  }
  if (err == 0) {
    if (log_)
      log_->warning("prefs: " + file_.string() + " " + problem + "; kept as " + backup.string() + ", " +
                    then);
    files_->sync_folder(file_.parent_path().c_str());
    return true;
  }
  if (log_) {
    log_->warning("prefs: " + file_.string() + " " + problem + "; it could not be kept aside (" +
                  error_text(err) +
                  "), so it is left untouched and settings will not be kept after this run");
  }
  file_.clear();
  return false;
}

std::int32_t Prefs::get_int(const std::string& key, std::int32_t fallback) const {
  auto it = values_.find(key);
  return it == values_.end() ? fallback : it->second;
}

void Prefs::set_int(const std::string& key, std::int32_t value) {
  auto [it, added] = values_.try_emplace(key, value);
  if (!added) {
    if (it->second == value) return;
    it->second = value;
  }
  if (!file_.empty()) dirty_ = true;
}

void Prefs::commit() {
  if (!dirty_) return;
  dirty_ = false;
  if (file_.empty()) return;
  const PrefsFiles& files = *files_;
  std::string tmp = file_.string() + temporary_infix + "XXXXXX";
  int fd = -1;
  bool created = false;
  try {
    json j = json::object();
    for (auto& [k, v] : values_) j[k] = v;
    const std::string data = j.dump(1, ' ', false, json::error_handler_t::replace) + "\n";
    // A name of its own for every write, created exclusively: two processes never share one.
    fd = files.create_temporary(tmp.data());
    if (fd < 0)
      throw std::runtime_error("cannot create a temporary file in " + file_.parent_path().string() + ": " +
                               error_text(errno));
    created = true;
    if (const int err = write_synced(files, fd, data))
      throw std::runtime_error("cannot write " + tmp + ": " + error_text(err));
    const int closed = files.close(fd);
    fd = -1;
    if (closed != 0) throw std::runtime_error("cannot write " + tmp + ": " + error_text(errno));
    if (files.rename(tmp.c_str(), file_.c_str()) != 0) {
      throw std::runtime_error("cannot replace " + file_.string() + ": " + error_text(errno));
    }
    created = false;  // it is the store file now
    files.sync_folder(file_.parent_path().c_str());
    failing_ = false;
  } catch (const std::exception& e) {
    if (fd >= 0) files.close(fd);
    if (created) ::unlink(tmp.c_str());
    // Still to be written: the next commit tries again, so a value set while the disk was full
    // is not lost when nothing else changes before the game ends. Told once per run of failures.
    dirty_ = true;
    if (log_ && !failing_)
      log_->warning(std::string("prefs: ") + e.what() + "; the values are kept in memory until saving works");
    failing_ = true;
  }
}

}  // namespace engine
