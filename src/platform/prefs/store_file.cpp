#include "platform/prefs/store_file.h"

#include "platform/core/regular_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <system_error>

namespace rm::store_file {
namespace {

// A preference file is a few kilobytes; anything this large is not one of ours.
constexpr std::size_t kMaxFileBytes = std::size_t{16} << 20;

std::string OsError(int err) { return std::strerror(err); }

std::string Failure(const std::string& what, const std::string& file, int err) {
    return what + " " + file + " failed (" + OsError(err) + ")";
}

// Closes FD on every path out of a function.
class FileHandle {
public:
    explicit FileHandle(int fd) : fd_(fd) {}
    ~FileHandle() { if (fd_ >= 0) ::close(fd_); }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    int get() const { return fd_; }
    /// Closes now and reports close()'s own error (which can be a delayed write error).
    int Close() {
        const int rc = ::close(fd_);
        fd_ = -1;
        return rc;
    }

private:
    int fd_;
};

bool WriteAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t n = ::write(fd, text.data(), text.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

std::string FolderOf(const std::string& path) {
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    return parent.empty() ? "." : parent.string();
}

// The rename is only durable once the folder entry itself is on disk.
bool SyncFolder(const std::string& folder, std::string& error) {
    FileHandle dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() < 0) {
        error = Failure("opening folder", folder, errno);
        return false;
    }
    // Some file systems cannot sync a folder (EINVAL); there is nothing more to do on those.
    if (::fsync(dir.get()) != 0 && errno != EINVAL) {
        error = Failure("syncing folder", folder, errno);
        return false;
    }
    return true;
}

std::string Timestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &local);
    return buf;
}

// Renames FROM to TO unless TO exists. Returns 0, or the errno (EEXIST when TO is taken).
int RenameNoReplace(const std::string& from, const std::string& to) {
#if defined(RENAME_NOREPLACE)
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return errno;
#endif
    // The file system cannot refuse to replace; check first (only this process moves its files).
    struct stat st {};
    if (::lstat(to.c_str(), &st) == 0) return EEXIST;
    return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

std::string TemporaryName(const std::string& path, pid_t pid) {
    return path + ".tmp-" + std::to_string(pid);
}

}  // namespace

ReadResult ReadWhole(const std::string& path, std::string& text, std::string& error) {
    switch (ReadRegularFile(path, text, error, kMaxFileBytes)) {
        case FileRead::Read: return ReadResult::Read;
        case FileRead::Missing: return ReadResult::Missing;
        case FileRead::Bad: return ReadResult::Bad;
        case FileRead::Unreadable: return ReadResult::Unreadable;
    }
    return ReadResult::Unreadable;
}

bool WriteAtomically(const std::string& path, std::string_view text, std::string& error) {
    const std::string folder = FolderOf(path);
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        error = "creating folder " + folder + " failed (" + ec.message() + ")";
        return false;
    }
    // A pipe, a device or a folder in the file's place is never replaced by a file.
    if (!WritableAsRegularFile(path)) {
        error = "replacing " + path + " failed (not a regular file)";
        return false;
    }
    // The pid keeps two processes saving the same file from writing into one temporary file.
    const std::string tmp = TemporaryName(path, ::getpid());
    // Made afresh: whatever stands under that name (a killed save's file, a pipe) goes first.
    ::unlink(tmp.c_str());
    FileHandle file(::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
    if (file.get() < 0) {
        error = Failure("creating", tmp, errno);
        return false;
    }
    const char* step = nullptr;
    if (!WriteAll(file.get(), text)) step = "writing";
    else if (::fsync(file.get()) != 0) step = "syncing";
    else if (file.Close() != 0) step = "closing";
    if (step) {
        error = Failure(step, tmp, errno);
        ::unlink(tmp.c_str());
        return false;
    }
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        error = "renaming " + tmp + " to " + path + " failed (" + OsError(errno) + ")";
        ::unlink(tmp.c_str());
        return false;
    }
    return SyncFolder(folder, error);
}

std::string MoveAside(const std::string& path, std::string& error) {
    const std::string base = path + ".corrupt-" + Timestamp();
    for (int n = 1; n < 1000; ++n) {
        const std::string target = n == 1 ? base : base + "-" + std::to_string(n);
        const int err = RenameNoReplace(path, target);
        if (err == 0) return target;
        if (err != EEXIST) {
            error = OsError(err);
            return "";
        }
    }
    error = "every name " + base + "-N is taken";
    return "";
}

int RemoveStaleTemporaries(const std::string& path) {
    const std::string folder = FolderOf(path);
    const std::string prefix = std::filesystem::path(path).filename().string() + ".tmp-";
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return 0;
    int removed = 0;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (name.size() <= prefix.size() || name.substr(0, prefix.size()) != prefix) continue;
        const std::string_view digits = name.substr(prefix.size());
        if (digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string_view::npos) continue;
        const pid_t pid = static_cast<pid_t>(std::stol(std::string(digits)));
        // Another process saving right now keeps its file; only a dead one's is left over.
        if (pid <= 0 || pid == ::getpid() || ::kill(pid, 0) == 0 || errno != ESRCH) continue;
        if (::unlinkat(::dirfd(dir), entry->d_name, 0) == 0) ++removed;
    }
    ::closedir(dir);
    return removed;
}

}  // namespace rm::store_file
