#include "engine/prefs.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

void write_all(int fd, const std::string& data, const fs::path& path) {
  const char* p = data.data();
  std::size_t left = data.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      throw std::runtime_error("cannot write " + path.string() + ": " + std::strerror(errno));
    }
    p += n;
    left -= static_cast<std::size_t>(n);
  }
}

void sync_dir(const fs::path& dir) {
  int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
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
  load();
}

fs::path Prefs::default_dir() {
  if (const char* d = std::getenv("ZANDORO_PREFS_DIR"); d && *d) return d;
  if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return fs::path(x) / "zandoro";
  if (const char* h = std::getenv("HOME"); h && *h) return fs::path(h) / ".local/share/zandoro";
  return fs::current_path() / "zandoro-data";
}

void Prefs::load() {
  std::error_code ec;
  if (!fs::exists(file_, ec)) return;
  std::ifstream in(file_, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  std::string problem;
  if (!in.good() && !in.eof()) problem = "cannot be read";
  std::map<std::string, std::int32_t> parsed;
  if (problem.empty()) {
    auto j = nlohmann::json::parse(text.str(), nullptr, /*allow_exceptions=*/false);
    if (!j.is_object()) {
      problem = "is not a valid store file";
    } else {
      for (auto& [key, value] : j.items()) {
        if (!value.is_number_integer() || value.get<std::int64_t>() < std::numeric_limits<std::int32_t>::min() ||
            value.get<std::int64_t>() > std::numeric_limits<std::int32_t>::max()) {
          problem = "holds a value that is not a 32-bit integer (key \"" + key + "\")";
          break;
        }
        parsed[key] = static_cast<std::int32_t>(value.get<std::int64_t>());
      }
    }
  }
  if (problem.empty()) {
    values_ = std::move(parsed);
    return;
  }
  auto stamp = std::chrono::duration_cast<std::chrono::seconds>(
                   std::chrono::system_clock::now().time_since_epoch())
                   .count();
  fs::path backup = file_;
  backup += ".damaged-" + std::to_string(stamp);
  fs::rename(file_, backup, ec);
  if (log_) {
    log_->warning("prefs: " + file_.string() + " " + problem + "; kept as " + backup.string() +
                  ", starting from defaults");
  }
  if (ec) file_.clear();  // could not move it aside: never overwrite it
}

std::int32_t Prefs::get_int(const std::string& key, std::int32_t fallback) const {
  auto it = values_.find(key);
  return it == values_.end() ? fallback : it->second;
}

void Prefs::set_int(const std::string& key, std::int32_t value) {
  values_[key] = value;
  if (!file_.empty()) save();
}

void Prefs::save() {
  nlohmann::json j = nlohmann::json::object();
  for (auto& [k, v] : values_) j[k] = v;
  const std::string data = j.dump(1) + "\n";
  fs::path tmp = file_;
  tmp += ".tmp";
  try {
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) throw std::runtime_error("cannot create " + tmp.string() + ": " + std::strerror(errno));
    try {
      write_all(fd, data, tmp);
      if (::fsync(fd) != 0) throw std::runtime_error("cannot sync " + tmp.string() + ": " + std::strerror(errno));
    } catch (...) {
      ::close(fd);
      throw;
    }
    ::close(fd);
    if (::rename(tmp.c_str(), file_.c_str()) != 0) {
      throw std::runtime_error("cannot replace " + file_.string() + ": " + std::strerror(errno));
    }
    sync_dir(file_.parent_path());
  } catch (const std::exception& e) {
    if (log_) log_->warning(std::string("prefs: ") + e.what() + "; the value is kept for this run only");
  }
}

}  // namespace engine
