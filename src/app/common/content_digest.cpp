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

namespace {

// A JSON file's text without the whitespace between its tokens (every token byte for byte), so
// that the browser's pack of the content, squeezed for the download, digests as the folder it was
// made from. Text with an unfinished string is left whole.
std::string DigestTokensOfJson(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            std::size_t j = i + 1;
            while (j < text.size() && text[j] != '"') j += text[j] == '\\' ? 2 : 1;
            if (j >= text.size()) return text;
            out.append(text, i, j + 1 - i);
            i = j;
        } else if (c != ' ' && c != '\t' && c != '\r' && c != '\n') {
            out += c;
        }
    }
    return out;
}

}  // namespace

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
        h.Text(name.ends_with(".json") ? DigestTokensOfJson(bytes) : bytes);
    }
    return h.value();
}

}  // namespace rm::app
