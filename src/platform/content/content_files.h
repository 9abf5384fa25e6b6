#pragma once
// The files of a content folder: scenes/, templates/, assets/, models/ (JSON, searched recursively) and
// build.json at the top. Read into memory first so that loading and checking work the same
// from disk, from a test's strings or from a fuzzer's bytes.

#include <string>
#include <vector>

#include "platform/content/read_context.h"

namespace rm {

struct ContentFile {
    std::string relative;  // inside the content folder, with '/': "assets/upgrades/FireRate.json"
    std::string shown;     // as messages name it: "content/assets/upgrades/FireRate.json"
    std::string text;
};

/// The folder of a content folder that holds other builds' content folders, one per game mode
/// ("modes/runner_gate"); it is not part of the folder that holds it.
inline constexpr const char* kModesFolder = "modes";

/// Every .json file under ROOT but its modes/ folder. When ROOT's build.json names a "base"
/// folder (relative to ROOT, as "../.."), that folder's models/, assets/ and templates/ files come first,
/// so that a mode's content uses the main content's templates and assets without copies; the
/// base's own build.json and scenes are not read. A folder that cannot be read is an error.
std::vector<ContentFile> ReadContentFolder(const std::string& root, std::vector<ContentError>& errors);

/// The text of PATH, or false.
bool ReadTextFile(const std::string& path, std::string& out);

/// How deep arrays and objects may nest in a content file; real content stays under ten.
constexpr int kMaxContentNesting = 256;

/// Parses FILE's text; a syntax error is reported with its line and column, and so is nesting
/// deeper than kMaxContentNesting.
bool ParseContentJson(const ContentFile& file, Json& out, std::vector<ContentError>& errors);

/// "FireRate" for "assets/upgrades/FireRate.json": the name that references use.
std::string ContentName(const std::string& relative);

/// The first folder of RELATIVE ("assets" for "assets/upgrades/FireRate.json"); "" at the top.
std::string ContentFolder(const std::string& relative);

}  // namespace rm
