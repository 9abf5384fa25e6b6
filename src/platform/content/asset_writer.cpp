/*
 * Finds the asset's file by folder and name, rebuilds in a fresh object what that file gives, and
 * compares the two field by field. Differing fields are edited in a copy of the text, which
 * reaches the disk only after every edit has succeeded.
 */
#include "platform/content/asset_writer.h"

#include <memory>
#include <vector>

#include "platform/content/content_library.h"
#include "platform/content/content_writer.h"
#include "platform/prefs/store_file.h"

namespace rm {

std::string WriteAssetBack(const ContentLibrary& library, const Asset& asset, std::string& file) {
    const TypeRegistry& registry = library.types();
    const TypeInfo* type = registry.TypeOf(asset);
    if (!type || !type->create) return asset.name() + " is of no type content can write";
    std::vector<ContentError> errors;
    const ContentFile* source = nullptr;
    const std::vector<ContentFile> files = ReadContentFolder(library.root(), errors);
    for (const ContentFile& f : files)
        if (ContentFolder(f.relative) == "assets" && ContentName(f.relative) == asset.name()) source = &f;
    if (!source) return "no file of asset " + asset.name() + " in " + library.root();
    file = source->shown;

    // With exceptions off, broken JSON gives a discarded value, which the object test below also
    // turns away.
    const Json given = Json::parse(source->text, nullptr, false);
    if (!given.is_object()) return file + " is not an asset file as it reads now";
    // What the file gives, read into a fresh asset, to compare field by field.
    std::unique_ptr<Asset> fresh = type->create();
    ReadContext ctx(registry, file);
    // A field with neither a value in the file nor a default keeps what create gave it.
    for (const FieldInfo* f : registry.AllFields(*type)) {
        if (auto it = given.find(f->name); it != given.end()) f->read(*fresh, *it, ctx);
        else if (!f->defaultValue.is_null()) f->read(*fresh, f->defaultValue, ctx);
    }
    ContentText text(source->text);
    for (const FieldInfo* f : registry.AllFields(*type)) {
        const Json now = f->write(asset, registry);
        // Both sides go through the same write function, so a number merely spelled differently in
        // the file does not count as a change.
        if (now == f->write(*fresh, registry)) continue;
        std::string why;
        // Returning here drops the earlier edits too, leaving the file untouched.
        if (!text.Set("/" + f->name, WriteJson::parse(now.dump()), &why)) return file + ": " + why;
    }
    if (text.text() == source->text) return "";
    std::string error;
    if (!store_file::WriteAtomically(file, text.text(), error)) return error;
    return "";
}

}  // namespace rm
