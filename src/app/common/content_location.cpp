/*
 * Finds the content folder from the program's own location: ProgramDir gives the folder,
 * ContentCandidates derives the places to look, and FindContent takes the first with a build.
 * ResolveContentDir runs this chain only when a folder is needed and none was given.
 */
#include "app/common/content_location.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace rm::app {

namespace fs = std::filesystem;

std::string ProgramDir(const char* argv0) {
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (ec && argv0 && *argv0) {
        // No /proc: a path in ARGV0 still says where the program is (a bare name does not).
        const fs::path given(argv0);
        // A successful absolute() also clears ec, which lets the check below pass. For a bare name
        // ec keeps the symlink error and the result is "".
        if (given.has_parent_path()) self = fs::absolute(given, ec);
    }
    if (ec || self.empty()) return "";
    return self.parent_path().lexically_normal().string();
}

std::vector<std::string> ContentCandidates(const std::string& programDir) {
    if (programDir.empty()) return {};
    const fs::path dir(programDir);
    // For a program in /opt/x/bin this gives /opt/x/share/railmag/content, then
    // /opt/x/bin/content.
    return {(dir.parent_path() / "share" / "railmag" / "content").lexically_normal().string(),
            (dir / "content").lexically_normal().string()};
}

std::string FindContent(const std::vector<std::string>& candidates, std::string& error) {
    for (const std::string& dir : candidates)
        if (HasContentBuild(dir)) return dir;
    std::string looked;
    for (const std::string& dir : candidates) looked += (looked.empty() ? "" : ", ") + dir;
    if (looked.empty()) looked = "nowhere (the program's own folder is unknown)";
    error = "no game content found (a folder with build.json); looked in " + looked +
            ". Give --content DIR, or --build demo for the code-built demo scene";
    return "";
}

bool ResolveContentDir(ContentOptions& options, const std::string& build, const char* argv0,
                       const std::string& program) {
    if (!options.dir.empty()) return true;
    // When validating, only the missing path matters: the demo build with a bare --validate still
    // needs a folder.
    const bool needed = options.validate ? options.validatePath.empty() : build != "demo";
    if (!needed) return true;
    std::string error;
    options.dir = FindContent(ContentCandidates(ProgramDir(argv0)), error);
    if (!options.dir.empty()) return true;
    std::fprintf(stderr, "%s: %s\n", program.c_str(), error.c_str());
    return false;
}

}  // namespace rm::app
