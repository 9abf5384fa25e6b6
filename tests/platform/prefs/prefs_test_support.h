#pragma once
// Helpers for the preference tests: a temporary folder per test and whole-file reads/writes.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/log.h"

namespace rm::test {

/// A fresh folder under the system temp folder, removed with everything in it at the end.
class TempDir {
public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "railmag-prefs-XXXXXX").string();
        if (!mkdtemp(pattern.data())) ADD_FAILURE() << "mkdtemp failed for " << pattern;
        path_ = pattern;
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& Path() const { return path_; }
    std::string File(const std::string& name) const { return path_ + "/" + name; }

    /// Names of the entries in the folder, sorted.
    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(path_)) names.push_back(e.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    std::string path_;
};

inline void WriteText(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

inline std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

/// Every captured line, one per row, for failure messages.
inline std::string Dump(const LogCapture& log) {
    std::string out;
    for (const LogLine& l : log.Lines()) out += (l.level == LogLevel::Error ? "error: " : "") + l.text + "\n";
    return out;
}

/// A temp folder and a log capture, with the log kept off stderr.
class PrefsTest : public ::testing::Test {
protected:
    PrefsTest() { Log::SetEcho(false); }
    ~PrefsTest() override { Log::SetEcho(true); }

    TempDir dir;
    LogCapture log;
};

}  // namespace rm::test
