#pragma once
// What the front ends share about content: the --content and --validate flags, the one list of
// types content files may hold, and loading the content build (assets, templates, scene list).

#include <memory>
#include <string>

#include "app/common/command_line.h"
#include "platform/content/content_library.h"

namespace rm::app {

struct ContentOptions {
    std::string dir;  // the content folder played from; "" until found (content_location.h)
    bool validate = false;
    std::string validatePath;  // "" checks the content folder
};

/// Adds --content DIR and --validate [PATH] to CL, writing into OPTIONS (which must outlive the parse).
void AddContentFlags(CommandLine& cl, ContentOptions& options);

/// Registers every type a content file may hold (the engine's, then the game's), and the game's
/// models and sound recipes.
void RegisterContentTypes(TypeRegistry& registry);

/// --validate: checks the content, prints each fault on stderr and a summary on stdout. Without
/// a PATH, a mode's BUILD checks that build's folder; any other checks the content folder and
/// every build's folder in its modes/ folder, as a PATH that is a content folder does. Returns
/// the exit code: 0 when everything is good, 1 otherwise.
int RunValidate(const ContentOptions& options, const std::string& build, const std::string& program);

/// True when DIR holds a content build (its build.json).
bool HasContentBuild(const std::string& dir);

/// Loads the assets, templates and scene list of DIR, after checking every file (scenes too; the
/// library keeps each scene the check built for its first load). Null with ERROR (one fault a
/// line) when anything is wrong.
std::shared_ptr<ContentLibrary> LoadContent(const std::string& dir, std::string& error);

}  // namespace rm::app
