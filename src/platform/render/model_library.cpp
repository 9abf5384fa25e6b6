/*
 * Keeps models by name and builds their meshes on demand. A name gets a slot through Reserve, and
 * its ModelId is that slot's index in models_, so byName_ and models_ have to change together. Add
 * fills the slot with a builder and an origin, and Get runs the builder once per level of detail
 * and keeps the result until the next accepted Add. Lookups by name, other than IdOf, treat a
 * reserved slot as absent until it is filled.
 */
#include "platform/render/model_library.h"

#include "platform/core/log.h"

namespace rm {

namespace {

// The path from the source tree's top ("src/look/models.cpp"), however the compiler was given it.
std::string SourcePath(const char* file) {
    const std::string path = file ? file : "";
    // The last match wins, so "/home/src/game/src/look/a.cpp" gives "src/look/a.cpp"; a path with
    // no such folder comes back whole.
    for (const char* top : {"/src/", "/tests/", "/bench/"})
        if (const auto at = path.rfind(top); at != std::string::npos) return path.substr(at + 1);
    return path;
}

std::string Describe(const ModelOrigin& o) { return o.content ? o.place : "code at " + o.place; }

}  // namespace

ModelOrigin ModelOrigin::Code(const char* file, int line) {
    return {SourcePath(file) + ":" + std::to_string(line), false};
}

ModelLibrary& ModelLibrary::Shared() {
    static ModelLibrary library;
    return library;
}

ModelId ModelLibrary::Add(std::string name, ModelBuilder builder, ModelOrigin origin) {
    const ModelId id = Reserve(name);
    Model& m = models_[static_cast<std::size_t>(id.index)];
    // Content read again may move a model to another file (the next content read holds it);
    // code holds a name for the one line that added it.
    if (m.added && m.origin != origin && (!m.origin.content || !origin.content)) {
        // The model already in the slot stays untouched, and the caller gets an id that tests
        // false.
        refusals_.push_back({origin.place, "model \"" + m.name + "\" is added by " + Describe(m.origin) + " already"});
        Log::Error(origin.place + ": " + refusals_.back().message + "; this one is refused");
        return ModelId{};
    }
    m.builder = std::move(builder);
    m.origin = std::move(origin);
    m.added = true;
    ++m.revision;
    // This also drops an empty mesh cached while the name was only reserved. References that Get
    // returned earlier end here.
    for (auto& built : m.built) built.reset();
    ++changes_;
    return id;
}

ModelId ModelLibrary::Reserve(std::string_view name) {
    if (auto it = byName_.find(name); it != byName_.end()) return ModelId{it->second};
    const auto index = static_cast<int32_t>(models_.size());
    byName_.emplace(std::string(name), index);
    models_.push_back(Model{std::string(name), {}, {}, false, 0, {}});
    ++changes_;
    return ModelId{index};
}

void ModelLibrary::ReleaseReservations(std::size_t count) {
    bool released = false;
    // Slots go only from the end, since removing one in the middle would shift the ids after it.
    // An added model stops the loop: with COUNT 1 and slots added, reserved, added, reserved, just
    // the last goes.
    while (models_.size() > count && !models_.back().added) {
        byName_.erase(models_.back().name);
        models_.pop_back();
        released = true;
    }
    if (released) ++changes_;
}

const ModelLibrary::Model* ModelLibrary::Added(std::string_view name) const {
    const auto it = byName_.find(name);
    if (it == byName_.end()) return nullptr;
    const Model& m = models_[static_cast<std::size_t>(it->second)];
    return m.added ? &m : nullptr;
}

ModelId ModelLibrary::Find(std::string_view name) const {
    return Added(name) ? IdOf(name) : ModelId{};
}

ModelId ModelLibrary::IdOf(std::string_view name) const {
    const auto it = byName_.find(name);
    return it == byName_.end() ? ModelId{} : ModelId{it->second};
}

const ModelOrigin* ModelLibrary::OriginOf(std::string_view name) const {
    const Model* m = Added(name);
    return m ? &m->origin : nullptr;
}

const std::string& ModelLibrary::Name(ModelId id) const {
    static const std::string kNone;
    if (!id || static_cast<std::size_t>(id.index) >= models_.size()) return kNone;
    return models_[static_cast<std::size_t>(id.index)].name;
}

const MeshData& ModelLibrary::Get(ModelId id, MeshDetail detail) {
    static const MeshData kEmpty;
    if (!id || static_cast<std::size_t>(id.index) >= models_.size()) return kEmpty;
    Model& m = models_[static_cast<std::size_t>(id.index)];
    std::unique_ptr<MeshData>& built = m.built[static_cast<int>(detail)];
    // A slot without a builder caches an empty mesh, which spares callers a check for reserved
    // names.
    if (!built) built = std::make_unique<MeshData>(m.builder ? m.builder(detail) : MeshData{});
    return *built;
}

// 0 means an unknown id or a name not added yet; the first accepted Add makes it 1.
uint32_t ModelLibrary::Revision(ModelId id) const {
    if (!id || static_cast<std::size_t>(id.index) >= models_.size()) return 0;
    return models_[static_cast<std::size_t>(id.index)].revision;
}

std::string ModelLibrary::NameList(bool codeOnly) const {
    std::string list;
    for (const Model& m : models_) {
        if (!m.added || (codeOnly && m.origin.content)) continue;
        if (!list.empty()) list += ", ";
        list += m.name;
    }
    return list;
}

}  // namespace rm
