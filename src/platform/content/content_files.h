#pragma once
// The files of a content folder: scenes/, templates/, assets/, models/ (JSON, searched recursively) and
// build.json at the top. Read into memory first so that loading and checking work the same
// from disk, from a test's strings or from a fuzzer's bytes.

#include <string>
#include <vector>

#include "platform/content/read_context.h"
#include "platform/core/json_nesting.h"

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

/// How large one content file may be; the largest shipped one is a few hundred kilobytes.
inline constexpr std::size_t kMaxContentFileBytes = std::size_t{16} << 20;

/// The text of PATH, or false with WHY ("not a regular file", "file is too large: N bytes"). Only
/// a regular file is read, and never more than kMaxContentFileBytes.
bool ReadTextFile(const std::string& path, std::string& out, std::string* why = nullptr);

/// "cannot be read (WHY)", or "cannot be read" for an empty WHY.
std::string CannotBeRead(const std::string& why);

/// How deep arrays and objects may nest in a content file; real content stays under ten.
constexpr int kMaxContentNesting = kMaxJsonNesting;

/// Parses FILE's text; a syntax error is reported with its line and column, and so is nesting
/// deeper than kMaxContentNesting.
bool ParseContentJson(const ContentFile& file, Json& out, std::vector<ContentError>& errors);

/// "FireRate" for "assets/upgrades/FireRate.json": the name that references use.
std::string ContentName(const std::string& relative);

/// The first folder of RELATIVE ("assets" for "assets/upgrades/FireRate.json"); "" at the top.
std::string ContentFolder(const std::string& relative);

}  // namespace rm
