#pragma once
// Files that a user names on the command line, checked before a run depends on them.

#include <cstddef>
#include <string>

/// Reads a regular file of at most `max_bytes` into `text`. Anything else (a folder, a FIFO, a
/// device, a larger file) is refused without blocking, with the reason in `why`.
bool read_regular_file(const std::string& path, std::size_t max_bytes, std::string& text, std::string& why);

/// True when `path` is a folder that this process can create files in; else the reason in `why`.
bool writable_directory(const std::string& path, std::string& why);

/// True when a file can be created or replaced at `path`: its folder exists and is writable, and
/// `path` is not a folder itself; else the reason in `why`.
bool writable_file_path(const std::string& path, std::string& why);
