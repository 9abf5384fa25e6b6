#pragma once
// The one way the game reads a whole file and opens one to write: only a regular file, never
// waiting on a pipe or a device in its place, and never more than a cap of bytes. A link to
// /dev/zero, a pipe with no writer, a folder named like a file: each is refused at once with a
// reason, instead of blocking or reading without end.

#include <cstddef>
#include <cstdio>
#include <string>

namespace rm {

/// Read: TEXT holds the file. Missing: there is no such file. Bad: something is there that can
/// never be the file (a folder, a file over the cap). Unreadable: the file may be good but cannot
/// be read now (permission, an I/O error, a pipe or device in its place).
enum class FileRead { Read, Missing, Bad, Unreadable };

/// The cap for a file read without one of its own: far above any file the game ships.
inline constexpr std::size_t kMaxReadBytes = std::size_t{64} << 20;

/// Reads PATH into TEXT, at most MAX_BYTES. ERROR says why for Bad and Unreadable ("not a regular
/// file", "file is too large: N bytes", "open failed: ...").
FileRead ReadRegularFile(const std::string& path, std::string& text, std::string& error,
                         std::size_t maxBytes = kMaxReadBytes);

/// PATH opened for writing (emptied, or APPEND to its end), made when missing. Refused with ERROR
/// ("not a regular file", or the system's reason: "No such file or directory") when something else
/// stands there or it cannot be made; opening never waits for a pipe's reader.
std::FILE* OpenRegularFileForWriting(const std::string& path, bool append, std::string& error);

/// True when PATH does not exist or is a regular file: what may be replaced by a written file.
bool WritableAsRegularFile(const std::string& path);

}  // namespace rm
