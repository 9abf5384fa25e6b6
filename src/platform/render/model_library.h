#pragma once
// ModelLibrary: the models content can name, built by code the game (or a mode) registers at
// start-up, or described by the content itself as a list of the engine's shapes (models/,
// model_description.h). The engine knows no model of its own beyond the built-in shapes
// (mesh_builder.h).
//
//   ModelLibrary& models = ModelLibrary::Shared();
//   models.Add("Crate", [](MeshDetail d) { return MyCrate(d == MeshDetail::High ? 4 : 2); });
//   const ModelId crate = models.Find("Crate");     // what a Mesh and the window's cache keep
//   const MeshData& mesh = models.Get(crate, MeshDetail::Low);  // built on first use, then kept
//
// A builder makes its model in the unit box (-0.5..0.5 on every axis) unless it says otherwise,
// so a transform's scale sizes it like the built-in cube; Low and Coarse may cut it coarser.
// Ids count from 0 in the order names were first added and never change while the program runs,
// so a front end may index its own tables by them. An unknown id or name gives an empty mesh,
// which draws nothing.
//
// A name belongs to the place that registered it first. The same place may register it again
// (registration that runs twice, a content file read again) and its new builder replaces the
// old one; any other place is refused, so two modes cannot take each other's model.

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

/// Where a model came from: the source line of code that added it (filled in by the compiler
/// at the call), or a content file.
struct ModelOrigin {
    std::string place;  // "src/look/models.cpp:19", or "content/models/Crate.json"
    bool content = false;

    static ModelOrigin Code(const char* file = __builtin_FILE(), int line = __builtin_LINE());
    static ModelOrigin File(std::string shown) { return {std::move(shown), true}; }
    bool operator==(const ModelOrigin&) const = default;
};

class ModelLibrary {
public:
    ModelLibrary() = default;
    ModelLibrary(const ModelLibrary&) = delete;
    ModelLibrary& operator=(const ModelLibrary&) = delete;

    /// The library content and the window use; the game registers its models here at start-up.
    static ModelLibrary& Shared();

    /// Registers BUILDER as model NAME for ORIGIN (the calling line unless given). A name ORIGIN
    /// added before keeps its id and takes the new builder; a name another place holds is
    /// refused: a null id, an error in the log and in refusals(), the first builder kept.
    ModelId Add(std::string name, ModelBuilder builder, ModelOrigin origin = ModelOrigin::Code());
    /// The id NAME will have when it is added, kept for it from now on (content reads meshes that
    /// name its models before they are added). Find still gives null until it is.
    ModelId Reserve(std::string_view name);
    /// Forgets the ids reserved from id COUNT on that no model took (content that was refused),
    /// so the library is as it was when it had COUNT ids.
    void ReleaseReservations(std::size_t count);

    /// The id of the model NAME; a null id when no model has that name.
    ModelId Find(std::string_view name) const;
    /// The id NAME has, added or only reserved; null when it has none.
    ModelId IdOf(std::string_view name) const;
    /// Where model NAME came from; null when no model has that name.
    const ModelOrigin* OriginOf(std::string_view name) const;
    /// The name of model ID; "" for a null or unknown id.
    const std::string& Name(ModelId id) const;
    /// How many ids there are (reserved ones included); they run from 0 to Count() - 1.
    std::size_t Count() const { return models_.size(); }
    /// Model ID's mesh at DETAIL, built once and kept (valid until its builder is replaced).
    const MeshData& Get(ModelId id, MeshDetail detail = MeshDetail::High);
    /// Counts the builders model ID has had: a front end that keeps its own copy of a mesh makes
    /// it again when this moves. 0 for an id with no builder yet.
    uint32_t Revision(ModelId id) const;
    /// Counts every change to the library (a model added, a builder replaced, an id reserved).
    uint64_t changes() const { return changes_; }
    /// Every model's name in id order, joined by ", " (for messages that list the choices).
    /// With CODE_ONLY, only the models code added.
    std::string NameList(bool codeOnly = false) const;
    /// An Add that was refused: where it came from, and why.
    struct Refusal {
        std::string place;    // the refused origin's place
        std::string message;  // "model \"Crate\" is added by code at src/...:12 already"
    };
    const std::vector<Refusal>& refusals() const { return refusals_; }

private:
    struct Model {
        std::string name;
        ModelBuilder builder;
        ModelOrigin origin;
        bool added = false;  // false while only reserved
        uint32_t revision = 0;
        std::unique_ptr<MeshData> built[kMeshDetailCount];
    };
    const Model* Added(std::string_view name) const;

    std::vector<Model> models_;
    std::map<std::string, int32_t, std::less<>> byName_;
    std::vector<Refusal> refusals_;
    uint64_t changes_ = 0;
};

}  // namespace rm
