#include "platform/core/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace rm {

namespace {

// Closes the descriptor on every path out of a function, unless released.
class OpenFile {
public:
    explicit OpenFile(int fd) : fd_(fd) {}
    ~OpenFile() {
        if (fd_ >= 0) ::close(fd_);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    int get() const { return fd_; }
    int release() {
        const int fd = fd_;
        fd_ = -1;
        return fd;
    }

private:
    int fd_;
};

std::string OsText(int err) { return std::strerror(err); }

bool ClearNonBlocking(int fd) {
    const int flags = ::fcntl(fd, F_GETFL);
    return flags >= 0 && ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == 0;
}

}  // namespace

FileRead ReadRegularFile(const std::string& path, std::string& text, std::string& error, std::size_t maxBytes) {
    text.clear();
    // Non-blocking, so a pipe standing where the file should be cannot hold the program.
    OpenFile file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (file.get() < 0) {
        // ENOTDIR: a file stands where a folder on the way should be, so the file does not exist.
        if (errno == ENOENT || errno == ENOTDIR) return FileRead::Missing;
        error = "open failed: " + OsText(errno);
        return FileRead::Unreadable;
    }
    struct stat st {};
    if (::fstat(file.get(), &st) != 0) {
        error = "stat failed: " + OsText(errno);
        return FileRead::Unreadable;
    }
    if (S_ISDIR(st.st_mode)) {
        error = "read failed: " + OsText(EISDIR);
        return FileRead::Bad;
    }
    if (!S_ISREG(st.st_mode)) {
        error = "not a regular file";
        return FileRead::Unreadable;
    }
    if (static_cast<std::size_t>(st.st_size) > maxBytes) {
        error = "file is too large: " + std::to_string(st.st_size) + " bytes";
        return FileRead::Bad;
    }
    ClearNonBlocking(file.get());
    char buf[8192];
    for (;;) {
        const ssize_t n = ::read(file.get(), buf, sizeof buf);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            error = "read failed: " + OsText(errno);
            text.clear();
            return FileRead::Unreadable;
        }
        text.append(buf, static_cast<std::size_t>(n));
        // It grew while being read.
        if (text.size() > maxBytes) {
            error = "file is too large: over " + std::to_string(maxBytes) + " bytes";
            text.clear();
            return FileRead::Bad;
        }
    }
    return FileRead::Read;
}

std::FILE* OpenRegularFileForWriting(const std::string& path, bool append, std::string& error) {
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        error = "not a regular file";
        return nullptr;
    }
    // A pipe with no reader fails at once (ENXIO); one with a reader is refused after the open.
    OpenFile file(::open(path.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC | (append ? O_APPEND : 0), 0644));
    if (file.get() < 0) {
        error = errno == ENXIO ? std::string("not a regular file") : OsText(errno);
        return nullptr;
    }
    if (::fstat(file.get(), &st) != 0 || !S_ISREG(st.st_mode)) {
        error = "not a regular file";
        return nullptr;
    }
    if (!append && ::ftruncate(file.get(), 0) != 0) {
        error = OsText(errno);
        return nullptr;
    }
    ClearNonBlocking(file.get());
    std::FILE* out = ::fdopen(file.get(), append ? "a" : "w");
    if (!out) {
        error = OsText(errno);
        return nullptr;
    }
    file.release();
    return out;
}

bool WritableAsRegularFile(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return errno == ENOENT || errno == ENOTDIR;
    return S_ISREG(st.st_mode);
}

}  // namespace rm
