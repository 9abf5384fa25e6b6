#pragma once
// Writing an asset back into its file: the values an asset holds now (edited while the game ran,
// on the developer page) are set into the text of the file it was read from, through the content
// writer, so that only the fields whose values changed change in the file.

#include <string>

namespace rm {

class Asset;
class ContentLibrary;

/// Writes ASSET (of LIBRARY) into its file atomically: each registered field whose value differs
/// from what the file gives it (or its default, for a field the file leaves out). Returns "" with
/// FILE naming the file written (or left as it was, when nothing differs), or what went wrong.
std::string WriteAssetBack(const ContentLibrary& library, const Asset& asset, std::string& file);

}  // namespace rm
