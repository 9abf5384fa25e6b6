#include "platform/content/content_files.h"

#include <algorithm>
#include <filesystem>
#include <string_view>

#include "platform/content/syntax_error_pointer.h"
#include "platform/core/json_nesting.h"
#include "platform/core/regular_file.h"

namespace rm {

namespace fs = std::filesystem;

bool ReadTextFile(const std::string& path, std::string& out, std::string* why) {
    std::string error;
    const FileRead read = ReadRegularFile(path, out, error, kMaxContentFileBytes);
    if (read == FileRead::Missing) error = "no such file";
    if (why) *why = error;
    return read == FileRead::Read;
}

std::string CannotBeRead(const std::string& why) { return why.empty() ? "cannot be read" : "cannot be read (" + why + ")"; }

namespace {

/// Every .json file under ROOT except those of its modes/ folder, sorted by path.
std::vector<ContentFile> ReadOneFolder(const std::string& root, std::vector<ContentError>& errors) {
    std::vector<ContentFile> files;
    std::error_code ec;
    if (!fs::is_directory(root, ec)) {
        errors.push_back({root, "", "not a content folder (no such directory)"});
        return files;
    }
    // A folder of content where a file should be, a file where a folder should be, a pipe or a
    // device (or a link to one): each is named, never skipped without a word nor read.
    for (const char* folder : {"scenes", "templates", "assets", "models", kModesFolder}) {
        const fs::path p = fs::path(root) / folder;
        if (fs::exists(fs::symlink_status(p, ec)) && !fs::is_directory(p, ec))
            errors.push_back({p.generic_string(), "", "not a folder: " + std::string(folder) + "/ holds content files"});
    }
    ec.clear();
    fs::recursive_directory_iterator it(root, fs::directory_options::skip_permission_denied, ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        // The other builds' folders are content folders of their own.
        if (it.depth() == 0 && it->is_directory(ec) && it->path().filename() == kModesFolder) {
            it.disable_recursion_pending();
            continue;
        }
        const bool json = it->path().extension() == ".json";
        const bool folder = it->is_directory(ec);
        const bool regular = it->is_regular_file(ec);
        if (!regular && (json || !folder)) {
            const std::string shown = (fs::path(root) / it->path().lexically_relative(root)).generic_string();
            errors.push_back({shown, "", folder ? "a folder named like a content file"
                                                : "not a regular file (a pipe, a device or a broken link): a content "
                                                  "folder holds files and folders only"});
            if (folder) it.disable_recursion_pending();
            continue;
        }
        if (!json) continue;
        ContentFile f;
        // As listed, not where a link leads: a link to a file elsewhere keeps its name here.
        f.relative = it->path().lexically_relative(root).generic_string();
        f.shown = (fs::path(root) / f.relative).generic_string();
        if (std::string why; !ReadTextFile(it->path().string(), f.text, &why)) {
            errors.push_back({f.shown, "", CannotBeRead(why)});
            continue;
        }
        files.push_back(std::move(f));
    }
    if (ec) errors.push_back({root, "", "cannot be listed: " + ec.message()});
    std::sort(files.begin(), files.end(),
              [](const ContentFile& a, const ContentFile& b) { return a.relative < b.relative; });
    return files;
}

/// The "base" that build.json among FILES names, or "" (a build.json that does not parse, or
/// whose base is not text, is reported when the library reads it).
std::string BaseOf(const std::vector<ContentFile>& files) {
    for (const ContentFile& f : files) {
        if (f.relative != "build.json" || !JsonTooDeepAt(f.text).empty()) continue;
        const Json j = Json::parse(f.text, nullptr, false);
        if (j.is_object() && j.contains("base") && j["base"].is_string()) return j["base"].get<std::string>();
    }
    return "";
}

}  // namespace

std::vector<ContentFile> ReadContentFolder(const std::string& root, std::vector<ContentError>& errors) {
    std::vector<ContentFile> files = ReadOneFolder(root, errors);
    const std::string base = BaseOf(files);
    if (base.empty()) return files;
    const std::string baseRoot = (fs::path(root) / base).lexically_normal().generic_string();
    std::error_code ec;
    if (!fs::is_directory(baseRoot, ec)) {
        errors.push_back({(fs::path(root) / "build.json").generic_string(), "/base",
                          "no content folder at " + baseRoot});
        return files;
    }
    // The base lends its models, assets and templates only; its own build list and scenes stay
    // its own.
    std::vector<ContentFile> shared;
    std::vector<ContentError> baseErrors;
    std::vector<ContentFile> baseFiles = ReadOneFolder(baseRoot, baseErrors);
    // Only the faults of what the base lends count here; its scenes are its own build's.
    for (ContentError& e : baseErrors) {
        const std::string relative = fs::path(e.file).lexically_relative(baseRoot).generic_string();
        const std::string folder = relative.substr(0, relative.find('/'));
        if (folder == "models" || folder == "assets" || folder == "templates" || e.file == baseRoot)
            errors.push_back(std::move(e));
    }
    for (ContentFile& f : baseFiles) {
        const std::string folder = ContentFolder(f.relative);
        if (folder == "models" || folder == "assets" || folder == "templates") shared.push_back(std::move(f));
    }
    shared.insert(shared.end(), std::make_move_iterator(files.begin()), std::make_move_iterator(files.end()));
    return shared;
}

bool ParseContentJson(const ContentFile& file, Json& out, std::vector<ContentError>& errors) {
    // Checked before parsing: everything that reads a parsed file walks it by recursion.
    if (std::string fault = JsonNestingFault(file.text); !fault.empty()) {
        errors.push_back({file.shown, "", std::move(fault)});
        return false;
    }
    try {
        out = Json::parse(file.text);
        return true;
    } catch (const Json::exception& e) {
        // A syntax error, or a number too large for a double ("-1e7777777"): the message
        // "[json.exception.parse_error.101] parse error at line 3, column 5: ..." without the tag.
        std::string what = e.what();
        if (auto close = what.find("] "); what.rfind("[json.exception", 0) == 0 && close != std::string::npos)
            what = what.substr(close + 2);
        errors.push_back({file.shown, PointerAtSyntaxError(file.text), "not valid JSON: " + what});
        return false;
    }
}

std::string ContentName(const std::string& relative) { return fs::path(relative).stem().string(); }

std::string ContentFolder(const std::string& relative) {
    const auto slash = relative.find('/');
    return slash == std::string::npos ? std::string() : relative.substr(0, slash);
}

}  // namespace rm
