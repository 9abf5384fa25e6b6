#pragma once
// The file-system side of the preference store: read a file whole, replace a file atomically,
// move a bad file aside. Errors come back as text naming the file and the OS error.

#include <string>
#include <string_view>

namespace rm::store_file {

enum class ReadResult { Read, Missing, Failed };

/// Reads PATH into TEXT. Missing when there is no such file; Failed (with ERROR) otherwise.
ReadResult ReadWhole(const std::string& path, std::string& text, std::string& error);

/// Replaces PATH with TEXT so that a crash at any moment leaves the old file or the new one:
/// writes <path>.tmp-<pid>, syncs it, renames it over PATH and syncs the folder (created with
/// its parents if missing). On failure returns false with ERROR, and PATH is untouched.
bool WriteAtomically(const std::string& path, std::string_view text, std::string& error);

/// Renames PATH to <path>.corrupt-YYYYMMDD-HHMMSS (local time), adding -2, -3... when that name
/// is taken, so nothing is ever overwritten. Returns the new name, or "" with ERROR.
std::string MoveAside(const std::string& path, std::string& error);

}  // namespace rm::store_file
