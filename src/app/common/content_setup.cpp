#include "app/common/content_setup.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "app/common/game_modes.h"
#include "platform/content/content_files.h"
#include "platform/content/content_validator.h"
#include "devpage/devpage_types.h"
#include "flow/flow_types.h"
#include "foundation/foundation_types.h"
#include "foundation/sound_types.h"
#include "look/look.h"
#include "platform/content/platform_types.h"
#include "platform/render/model_library.h"
#include "player/player_types.h"
#include "player/magnet_types.h"
#include "services/services_types.h"
#include "shootables/shootables_types.h"
#include "ui/ui_types.h"

namespace rm::app {

void AddContentFlags(CommandLine& cl, ContentOptions& o) {
    cl.AddValue("--content", "DIR", "the content folder to play from (default: the one installed with the program)", [&o](const std::string& v) {
        if (v.empty()) return std::string("expected a folder");
        o.dir = v;
        return std::string();
    });
    cl.AddOptionalValue("--validate", "PATH", "check every content file (or the one at PATH) and exit",
                        [&o](const std::string& v) {
                            o.validate = true;
                            o.validatePath = v;
                            return std::string();
                        });
}

void RegisterContentTypes(TypeRegistry& registry) {
    // The models and sounds content names, before any file is read.
    look::RegisterLook();
    RegisterPlatformTypes(registry);
    // The game's layers, lowest first; each adds its own line.
    look::RegisterLookTypes(registry);
    RegisterFoundationTypes(registry);
    RegisterSoundTypes(registry);
    RegisterServicesTypes(registry);
    RegisterFlowTypes(registry);
    RegisterPanelTypes(registry);
    RegisterDevPageTypes(registry);
    RegisterPlayerTypes(registry);
    RegisterShootablesTypes(registry);
    RegisterMagnetTypes(registry);
    // Every mode's, so that any content folder validates with one registry.
    for (const GameMode& mode : GameModes()) mode.registerTypes(registry);
}

namespace {

/// The models code added under a name another place holds (two modes with one model name).
std::vector<ContentError> ModelClashes() {
    std::vector<ContentError> errors;
    for (const ModelLibrary::Refusal& r : ModelLibrary::Shared().refusals()) errors.push_back({r.place, "", r.message});
    return errors;
}

}  // namespace

namespace {

// The folders a --validate of PATH checks: PATH, and when it is a content folder, every build's
// folder in its modes/ folder (content folders of their own, which PATH's own files leave out).
// An entry of modes/ that is no folder is an error naming it.
std::vector<std::string> FoldersToValidate(const std::string& path, std::vector<ContentError>& errors) {
    namespace fs = std::filesystem;
    std::vector<std::string> folders{path};
    std::error_code ec;
    const fs::path modes = fs::path(path) / kModesFolder;
    if (!fs::is_directory(path, ec) || !fs::exists(fs::symlink_status(modes, ec))) return folders;
    if (!fs::is_directory(modes, ec)) {
        errors.push_back({modes.generic_string(), "", "not a folder: it holds the builds' content folders"});
        return folders;
    }
    std::vector<std::string> builds;
    for (fs::directory_iterator it(modes, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->is_directory(ec)) builds.push_back(it->path().generic_string());
        else errors.push_back({it->path().generic_string(), "", "not a folder: every entry of " +
                                                                    modes.generic_string() + " is a build's content folder"});
    }
    if (ec) errors.push_back({modes.generic_string(), "", "cannot be listed: " + ec.message()});
    std::sort(builds.begin(), builds.end());
    folders.insert(folders.end(), builds.begin(), builds.end());
    return folders;
}

// Checks the content at PATH; prints its faults on stderr and its summary on stdout.
bool ValidateOne(const std::string& path, const std::string& program) {
    ContentLibrary library;
    RegisterContentTypes(library.types());
    const std::vector<ContentError> errors = ValidateContent(library, path);
    for (const ContentError& e : errors) std::fprintf(stderr, "%s\n", e.ToString().c_str());
    if (errors.empty()) {
        std::printf("%s: %s is valid: %zu assets, %zu templates, %zu models, %zu scenes in the build\n",
                    program.c_str(), path.c_str(), library.assets().size(), library.TemplateNames().size(),
                    library.models().size(), library.scenes().size());
        return true;
    }
    std::printf("%s: %s has %zu error%s\n", program.c_str(), path.c_str(), errors.size(), errors.size() == 1 ? "" : "s");
    return false;
}

}  // namespace

int RunValidate(const ContentOptions& o, const std::string& build, const std::string& program) {
    std::vector<ContentError> errors = ModelClashes();
    if (errors.empty()) {
        // A mode's build named with no PATH: that build's folder alone.
        std::vector<std::string> folders;
        if (o.validatePath.empty() && FindGameMode(build)) folders.push_back(ContentDirOf(build, o.dir));
        else folders = FoldersToValidate(o.validatePath.empty() ? o.dir : o.validatePath, errors);
        for (const ContentError& e : errors) std::fprintf(stderr, "%s\n", e.ToString().c_str());
        bool valid = errors.empty();
        for (const std::string& folder : folders) valid = ValidateOne(folder, program) && valid;
        return valid ? 0 : 1;
    }
    for (const ContentError& e : errors) std::fprintf(stderr, "%s\n", e.ToString().c_str());
    std::printf("%s: %zu error%s in the code's models\n", program.c_str(), errors.size(), errors.size() == 1 ? "" : "s");
    return 1;
}

bool HasContentBuild(const std::string& dir) {
    std::error_code ec;
    return std::filesystem::is_regular_file(std::filesystem::path(dir) / "build.json", ec);
}

std::shared_ptr<ContentLibrary> LoadContent(const std::string& dir, std::string& error) {
    auto library = std::make_shared<ContentLibrary>();
    RegisterContentTypes(library->types());
    // Every scene is checked now, not when it loads: a bad one stops the run before it starts.
    std::vector<ContentError> errors = ModelClashes();
    std::error_code ec;
    if (!errors.empty()) {
        // Code at fault: no content is worth reading until it is mended.
    } else if (!std::filesystem::is_directory(dir, ec)) errors.push_back({dir, "", "not a content folder (no such directory)"});
    else if (!HasContentBuild(dir)) errors.push_back({dir + "/build.json", "", "missing: it lists the build's scenes"});
    else errors = ValidateContent(*library, dir, CheckedScenes::KeepForLoad);
    error = FormatErrors(errors);
    return errors.empty() ? library : nullptr;
}

}  // namespace rm::app
