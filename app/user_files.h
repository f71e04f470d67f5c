#pragma once
// Places that a user names on the command line for output, checked before a run depends on them.
// (Input files are read with engine/regular_file.h.)

#include <cstddef>
#include <string>

/// True when `path` is a folder that this process can create files in; else the reason in `why`.
bool writable_directory(const std::string& path, std::string& why);

/// True when a file can be created or replaced at `path`: its folder exists and is writable, and
/// `path` is not a folder itself; else the reason in `why`.
bool writable_file_path(const std::string& path, std::string& why);
