#include "platform/render/model_library.h"

namespace rm {

ModelLibrary& ModelLibrary::Shared() {
    static ModelLibrary library;
    return library;
}

ModelId ModelLibrary::Add(std::string name, ModelBuilder builder) {
    if (auto it = byName_.find(name); it != byName_.end()) {
        Model& m = models_[static_cast<std::size_t>(it->second)];
        m.builder = std::move(builder);
        for (auto& built : m.built) built.reset();
        return ModelId{it->second};
    }
    const auto index = static_cast<int32_t>(models_.size());
    byName_.emplace(name, index);
    models_.push_back(Model{std::move(name), std::move(builder), {}});
    return ModelId{index};
}

ModelId ModelLibrary::Find(std::string_view name) const {
    const auto it = byName_.find(name);
    return it == byName_.end() ? ModelId{} : ModelId{it->second};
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
    if (!built) built = std::make_unique<MeshData>(m.builder ? m.builder(detail) : MeshData{});
    return *built;
}

std::string ModelLibrary::NameList() const {
    std::string list;
    for (const Model& m : models_) {
        if (!list.empty()) list += ", ";
        list += m.name;
    }
    return list;
}

}  // namespace rm
