#include "platform/content/content_validator.h"

#include <filesystem>

#include "platform/content/scene_loader.h"
#include "platform/core/scene.h"

namespace rm {

namespace fs = std::filesystem;

std::vector<ContentError> ValidateContentFiles(ContentLibrary& library, const std::vector<ContentFile>& files,
                                               const std::string& root, CheckedScenes scenes) {
    std::vector<ContentError> errors;
    bool hasBuild = false;
    for (const ContentFile& f : files) {
        const std::string folder = ContentFolder(f.relative);
        if (f.relative == "build.json") hasBuild = true;
        else if (folder != "scenes" && folder != "templates" && folder != "assets" && folder != "models")
            errors.push_back({f.shown, "", "not a content file: scenes go in scenes/, templates in "
                                           "templates/, assets in assets/, models in models/"});
    }
    if (!hasBuild)
        errors.push_back({root.empty() ? std::string("build.json") : root + "/build.json", "",
                          "missing: it lists the build's scenes"});

    // Scenes can only be judged against good assets and templates; with bad ones every copy
    // and asset reference would add a second error for the same fault.
    if (!library.Load(files, errors, root)) return errors;
    if (hasBuild && library.scenes().empty())
        errors.push_back({root.empty() ? std::string("build.json") : root + "/build.json", "/scenes",
                          "the build lists no scenes"});

    for (std::size_t i = 0; i < library.scenes().size(); ++i) {
        const SceneEntry& e = library.scenes()[i];
        bool found = false;
        for (const ContentFile& f : files) found = found || f.relative == e.file;
        if (!found)
            errors.push_back({root.empty() ? std::string("build.json") : root + "/build.json",
                              "/scenes/" + std::to_string(i) + "/file", "no such scene file \"" + e.file + "\""});
    }
    // Before play, a good scene of the build is kept, built, for its first load: it is built once, here.
    for (const ContentFile& f : files) {
        if (ContentFolder(f.relative) != "scenes") continue;
        auto j = std::make_shared<Json>();
        if (!ParseContentJson(f, *j, errors)) continue;
        auto scene = std::make_unique<Scene>(ContentName(f.relative), -1);
        if (!BuildScene(*scene, *j, f.shown, library, errors) || scenes != CheckedScenes::KeepForLoad) continue;
        for (const SceneEntry& e : library.scenes())
            if (e.file == f.relative) {
                library.KeepBuiltScene(library.ScenePath(e), f.text, j, std::move(scene));
                break;
            }
    }
    // Content with a fault is never played: nothing of it is kept.
    if (!errors.empty()) library.ForgetBuiltScenes();
    return errors;
}

std::vector<ContentError> ValidateContent(ContentLibrary& library, const std::string& path, CheckedScenes scenes) {
    std::error_code ec;
    if (fs::is_directory(path, ec)) {
        // Anything else (a home folder, "/") would be walked whole only to report every file.
        bool looksLikeContent = false;
        for (const char* part : {"build.json", "scenes", "templates", "assets", "models"})
            looksLikeContent = looksLikeContent || fs::exists(fs::path(path) / part, ec);
        if (!looksLikeContent)
            return {{path, "", "not a content folder: it has no build.json, scenes/, templates/ or assets/"}};
        std::vector<ContentError> errors;
        std::vector<ContentFile> files = ReadContentFolder(path, errors);
        if (!errors.empty()) return errors;
        return ValidateContentFiles(library, files, path, scenes);
    }
    if (!fs::is_regular_file(path, ec)) return {{path, "", "no such file or folder"}};

    // One file: its folder is checked as a whole (a scene means nothing without its assets and
    // templates), and the faults of that file are kept, with the library's that it depends on.
    fs::path p(path);
    fs::path root = p.parent_path();
    // Up to the folder's scenes/, templates/ or assets/; "/" is its own parent, and ends the walk.
    while (!root.empty() && root != root.parent_path() && root.filename() != "scenes" &&
           root.filename() != "templates" && root.filename() != "assets" && root.filename() != "models")
        root = root.parent_path();
    if (root.empty() || root == root.parent_path()) return {{path, "", "not inside a content folder's scenes/, templates/, assets/ or models/"}};
    root = root.parent_path();
    const std::string rootText = root.empty() ? std::string(".") : root.generic_string();
    std::vector<ContentError> all = ValidateContent(library, rootText, scenes);
    const std::string shown = (root / fs::relative(p, root, ec)).generic_string();
    const bool isScene = ContentFolder(fs::relative(p, root, ec).generic_string()) == "scenes";
    const std::string scenesPrefix = (root / "scenes").generic_string() + "/";
    std::vector<ContentError> mine;
    for (ContentError& e : all)
        if (e.file == shown || (isScene && e.file.rfind(scenesPrefix, 0) != 0)) mine.push_back(std::move(e));
    return mine;
}

}  // namespace rm
