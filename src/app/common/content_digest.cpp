#include "app/common/content_digest.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "app/common/builds.h"
#include "app/common/game_modes.h"
#include "app/common/fnv_hash.h"
#include "platform/content/content_files.h"
#include "platform/core/regular_file.h"

namespace rm::app {

uint64_t ContentDigest(const std::string& build, const std::string& dir) {
    Fnv1a h;
    h.Text(build);
    if (!IsContentBuild(build)) return h.value();
    namespace fs = std::filesystem;
    std::vector<std::string> files;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        // The main game's folder holds the modes' folders too; they are builds of their own.
        if (it.depth() == 0 && it->path().filename() == "modes" && build == kContentBuild) {
            it.disable_recursion_pending();
            continue;
        }
        // Only regular files: a pipe would block the read and is no part of the content anyway.
        std::error_code typeError;
        if (it->is_regular_file(typeError))
            files.push_back(fs::relative(it->path(), dir, typeError).generic_string());
    }
    std::sort(files.begin(), files.end());
    std::string bytes, why;
    for (const std::string& name : files) {
        h.Text(name);
        // A file that cannot be read (or has grown past the cap) counts as empty.
        ReadRegularFile((fs::path(dir) / name).string(), bytes, why, kMaxContentFileBytes);
        h.Text(bytes);
    }
    return h.value();
}

}  // namespace rm::app
