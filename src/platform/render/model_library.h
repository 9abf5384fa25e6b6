#pragma once
// ModelLibrary: the models content can name, built by code the game (or a mode) registers at
// start-up. The engine knows no model of its own beyond the built-in shapes (mesh_builder.h).
//
//   ModelLibrary& models = ModelLibrary::Shared();
//   models.Add("Crate", [](MeshDetail d) { return MyCrate(d == MeshDetail::High ? 4 : 2); });
//   const ModelId crate = models.Find("Crate");     // what a Mesh and the window's cache keep
//   const MeshData& mesh = models.Get(crate, MeshDetail::Low);  // built on first use, then kept
//
// A builder makes its model in the unit box (-0.5..0.5 on every axis) unless it says otherwise,
// so a transform's scale sizes it like the built-in cube; Low and Coarse may cut it coarser.
// Ids count from 0 in the order names were first added and never change while the program runs,
// so a front end may index its own tables by them. A name added again drops its kept meshes; an
// unknown id or name gives an empty mesh, which draws nothing.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/mesh_data.h"
#include "platform/render/mesh_detail.h"
#include "platform/render/model_id.h"

namespace rm {

/// Makes a model's mesh at one level of detail.
using ModelBuilder = std::function<MeshData(MeshDetail detail)>;

class ModelLibrary {
public:
    ModelLibrary() = default;
    ModelLibrary(const ModelLibrary&) = delete;
    ModelLibrary& operator=(const ModelLibrary&) = delete;

    /// The library content and the window use; the game registers its models here at start-up.
    static ModelLibrary& Shared();

    /// Registers BUILDER as model NAME; a name added again keeps its id and takes the new builder.
    ModelId Add(std::string name, ModelBuilder builder);
    /// The id of the model NAME; a null id when no model has that name.
    ModelId Find(std::string_view name) const;
    /// The name of model ID; "" for a null or unknown id.
    const std::string& Name(ModelId id) const;
    /// How many models there are; ids run from 0 to Count() - 1.
    std::size_t Count() const { return models_.size(); }
    /// Model ID's mesh at DETAIL, built once and kept (valid until its name is added again).
    const MeshData& Get(ModelId id, MeshDetail detail = MeshDetail::High);
    /// Every model's name in id order, joined by ", " (for messages that list the choices).
    std::string NameList() const;

private:
    struct Model {
        std::string name;
        ModelBuilder builder;
        std::unique_ptr<MeshData> built[kMeshDetailCount];
    };
    std::vector<Model> models_;
    std::map<std::string, int32_t, std::less<>> byName_;
};

}  // namespace rm
