#include "platform/prefs/data_directory.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/core/log.h"

namespace rm {
namespace {

std::string& Current() {
    static std::string dir;
    return dir;
}

// An unset variable and an empty one mean the same: not chosen.
std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

std::string WithSlash(std::string dir) {
    if (dir.empty() || dir.back() != '/') dir += '/';
    return dir;
}

}  // namespace

std::string DataDirectory::Resolve(const std::string& flagValue) {
    if (!flagValue.empty()) return flagValue;
    if (std::string dir = Env("RAILMAG_DATA_DIR"); !dir.empty()) return dir;
    // The XDG rules say a relative XDG_DATA_HOME is invalid and must be ignored.
    if (std::string xdg = Env("XDG_DATA_HOME"); !xdg.empty() && xdg.front() == '/')
        return WithSlash(xdg) + "railmag/";
    if (std::string home = Env("HOME"); !home.empty()) return WithSlash(home) + ".local/share/railmag/";
    Log::Error("data directory: none of --data-dir, RAILMAG_DATA_DIR, XDG_DATA_HOME or HOME is "
               "set; using railmag-data/ in the working directory");
    return "railmag-data/";
}

bool DataDirectory::Set(std::string dir) {
    if (dir.empty()) {
        Log::Error("data directory: an empty folder name was given");
        return false;
    }
    std::error_code ec;
    // Absolute, so a later change of working directory cannot move where files land.
    const std::filesystem::path path = std::filesystem::absolute(dir, ec);
    if (!ec) std::filesystem::create_directories(path, ec);
    if (!ec && !std::filesystem::is_directory(path, ec) && !ec)
        ec = std::make_error_code(std::errc::not_a_directory);
    if (ec) {
        Log::Error("data directory " + dir + " cannot be created (" + ec.message() + ")");
        return false;
    }
    Current() = WithSlash(path.lexically_normal().string());
    return true;
}

const std::string& DataDirectory::Get() {
    if (Current().empty() && !Set(Resolve(""))) {
        // Nowhere to write: files then go to the working directory rather than nowhere.
        Current() = "./";
    }
    return Current();
}

std::string DataDirectory::StoreFileName(const std::string& name) {
    return name.empty() ? kPrefsFileName : "prefs-" + name + ".json";
}

std::string DataDirectory::File(const std::string& name) {
    if (name.empty() || name.find('/') != std::string::npos ||
        name.find("..") != std::string::npos || name.find('\0') != std::string::npos || name == ".") {
        Log::Error("data directory: \"" + name + "\" is not a plain file name");
        return "";
    }
    return Get() + name;
}

}  // namespace rm
