#include "app/common/content_setup.h"

#include <cstdio>
#include <filesystem>

#include "app/common/game_modes.h"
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

int RunValidate(const ContentOptions& o, const std::string& program) {
    const std::string path = o.validatePath.empty() ? o.dir : o.validatePath;
    ContentLibrary library;
    RegisterContentTypes(library.types());
    std::vector<ContentError> errors = ModelClashes();
    if (errors.empty()) errors = ValidateContent(library, path);
    for (const ContentError& e : errors) std::fprintf(stderr, "%s\n", e.ToString().c_str());
    if (errors.empty()) {
        std::printf("%s: %s is valid: %zu assets, %zu templates, %zu models, %zu scenes in the build\n",
                    program.c_str(), path.c_str(), library.assets().size(), library.TemplateNames().size(),
                    library.models().size(), library.scenes().size());
        return 0;
    }
    std::printf("%s: %s has %zu error%s\n", program.c_str(), path.c_str(), errors.size(), errors.size() == 1 ? "" : "s");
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
    else errors = ValidateContent(*library, dir);
    error = FormatErrors(errors);
    return errors.empty() ? library : nullptr;
}

}  // namespace rm::app
