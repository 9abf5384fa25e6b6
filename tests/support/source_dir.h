#pragma once
// The source tree the tests read the shipped content from: $RAILMAG_SOURCE_DIR (ctest sets it),
// or else the tree this test program was built from, so that a test program also runs by hand.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace rm::test {

/// The source tree's path. Where neither names a folder holding content/ (a test program copied
/// elsewhere, a moved tree), the program stops at once saying what to set.
inline std::string SourceDir() {
    static const std::string dir = [] {
        const char* set = std::getenv("RAILMAG_SOURCE_DIR");
        const std::string dir = set && *set ? set : RAILMAG_BUILT_FROM_SOURCE_DIR;
        std::error_code ec;
        if (!std::filesystem::is_directory(dir + "/content", ec)) {
            std::fprintf(stderr,
                         "the source tree is unknown: no content/ folder in '%s'; set RAILMAG_SOURCE_DIR to the "
                         "source tree (the folder holding content/), or run the tests with ctest\n",
                         dir.c_str());
            std::exit(2);
        }
        return dir;
    }();
    return dir;
}

}  // namespace rm::test
