#pragma once
// The file-system side of the preference store: read a file whole, replace a file atomically,
// move a bad file aside, clear away what killed saves left behind. Errors come back as text
// naming the file and the OS error.

#include <string>
#include <string_view>

namespace rm::store_file {

/// Read: TEXT holds the file. Missing: there is no such file. Bad: something is there that can
/// never be a store (a folder, a file too large). Unreadable: the file may well be good but
/// cannot be read now (permission, an I/O error, a pipe or device in its place).
enum class ReadResult { Read, Missing, Bad, Unreadable };

/// Reads PATH into TEXT; ERROR says why for Bad and Unreadable. Only a regular file is read, and
/// opening never waits (a pipe in place of the file does not block).
ReadResult ReadWhole(const std::string& path, std::string& text, std::string& error);

/// Replaces PATH with TEXT so that a crash at any moment leaves the old file or the new one:
/// writes <path>.tmp-<pid>, syncs it, renames it over PATH and syncs the folder (created with
/// its parents if missing). On failure returns false with ERROR, and PATH is untouched.
bool WriteAtomically(const std::string& path, std::string_view text, std::string& error);

/// Renames PATH to <path>.corrupt-YYYYMMDD-HHMMSS (local time), adding -2, -3... when that name
/// is taken, so nothing is ever overwritten. Returns the new name, or "" with ERROR.
std::string MoveAside(const std::string& path, std::string& error);

/// Removes the <path>.tmp-<pid> files whose process no longer runs (saves killed half-way).
/// Returns how many were removed.
int RemoveStaleTemporaries(const std::string& path);

}  // namespace rm::store_file
