#include "platform/content/content_library.h"

#include <algorithm>
#include <mutex>

#include "platform/content/build_list.h"
#include "platform/content/model_reader.h"
#include "platform/content/object_reader.h"
#include "platform/content/template_takeover.h"
#include "platform/core/game_object.h"
#include "platform/core/layers.h"
#include "platform/core/log.h"
#include "platform/core/ref.h"
#include "platform/render/model_library.h"
#include "platform/core/quoted.h"
#include "platform/core/scene.h"

namespace rm {

struct ContentLibrary::Store {
    std::map<std::string, std::unique_ptr<Asset>, std::less<>> assets;
    std::map<std::string, std::unique_ptr<GameObject>, std::less<>> templates;
    std::map<std::string, TemplateSource, std::less<>> sources;
    std::map<std::string, ContentModel, std::less<>> models;
    std::shared_ptr<const ReadContext::ModelNames> modelNames = std::make_shared<ReadContext::ModelNames>();
    std::vector<SceneEntry> scenes;
    std::map<std::string, int, std::less<>> layers;
    std::string root;
    struct Parsed {
        std::string text;
        std::shared_ptr<const Json> json;
    };
    std::mutex parsedMutex;  // scenes may load on several threads' engines at once
    std::map<std::string, Parsed, std::less<>> parsed;  // by path, of build scenes only
    struct Built {
        std::string text;
        std::unique_ptr<Scene> scene;
    };
    // Last, so that they go before the templates and assets their objects were copied from.
    std::map<std::string, Built, std::less<>> built;  // by path, under parsedMutex
};

namespace {

/// Assets name other assets and templates, never objects by path (they belong to no tree).
class AssetResolver : public TreeResolver {
public:
    // The list of roots is empty because there is no tree to search; assets and templates are
    // looked up in LIBRARY.
    explicit AssetResolver(const ContentLibrary* library) : TreeResolver({}, library) {}
    GameObject* FindObject(std::string_view path, std::string& why) override {
        why = "an asset cannot name an object by path (" + Quoted(path) +
              "); name a template as {\"template\": name}";
        return nullptr;
    }
};

/// Notes when a template's tree names the template itself: a copy in a scene keeps such a field
/// on the template, where Instantiate would point it at the copy.
class TemplateResolver : public TreeResolver {
public:
    TemplateResolver(GameObject& root, const ContentLibrary* library)
        : TreeResolver({&root}, library), root_(root) {}
    // The flag stays set once any lookup has returned the root, so one resolver must serve one
    // template and its flag is read after that template's references are resolved.
    GameObject* FindTemplate(std::string_view name, std::string& why) override {
        GameObject* t = TreeResolver::FindTemplate(name, why);
        namesItself = namesItself || t == &root_;
        return t;
    }
    bool namesItself = false;

private:
    GameObject& root_;
};

// Levels in the tree under O, counting O itself: 1 for an object without children, 3 for one with
// a child and a grandchild.
int TreeHeight(const GameObject& o) {
    int below = 0;
    for (const auto& child : o.children()) below = std::max(below, TreeHeight(*child));
    return below + 1;
}

// Whether an asset read anew is the same kind as the one held under its name (taken as
// references, so that typeid reads the objects and nothing else).
bool SameAssetKind(const Asset& held, const Asset& fresh) { return typeid(held) == typeid(fresh); }

}  // namespace

ContentLibrary::ContentLibrary() : registry_(std::make_shared<TypeRegistry>()), store_(std::make_unique<Store>()) {}

// Defined here because the unique_ptr to Store can only be destroyed where Store is a complete
// type.
ContentLibrary::~ContentLibrary() = default;

// The copy shares the type registry, so both libraries describe a type with the same TypeInfo, but
// it starts with a store of its own and no content.
std::unique_ptr<ContentLibrary> ContentLibrary::EmptyCopy() const {
    auto copy = std::make_unique<ContentLibrary>();
    copy->registry_ = registry_;
    return copy;
}

// Compares the error count with the one at entry, since ERRORS may already hold entries from the
// caller. A folder that was not read in full is not loaded at all.
bool ContentLibrary::LoadFolder(const std::string& root, std::vector<ContentError>& errors) {
    const std::size_t before = errors.size();
    std::vector<ContentFile> files = ReadContentFolder(root, errors);
    if (errors.size() != before) return false;
    return Load(files, errors, root);
}

/// One load of content into a staging library, in the steps that Load takes in order. Nothing
/// here changes the library in use, the layer table or the shared models until Accept.
class ContentLibrary::Loading {
public:
    Loading(ContentLibrary& staging, const std::string& shownRoot)
        : staging_(staging), s_(*staging.store_), registry_(*staging.registry_) {
        s_.root = shownRoot;
    }

    /// Parses FILES and sorts them by folder, reading the build list on the way; the other
    /// folders' files wait for the steps below.
    void SortFiles(const std::vector<ContentFile>& files, std::vector<ContentError>& errors);
    /// The layer names templates may use: the engine's and the build list's.
    void NameLayers();
    /// Reads models/, reserving each accepted model's name in the shared library.
    void ReadModels();
    /// Every file reads with the layer and model names above.
    void ShareNames();
    /// Every asset made and every template's JSON kept before any field is read, so that they
    /// may name each other.
    void CreateAssets();
    void KeepTemplateSources();
    /// Fields and trees; references wait until everything exists.
    void ReadAssetFields();
    void CheckNamingFields();
    void ReadTemplateTrees();
    void ResolveReferences();
    /// Appends every file's errors to ERRORS; false when there are any, with the model names
    /// reserved above given back.
    bool Succeeded(std::vector<ContentError>& errors);
    /// The shared model library and the layer table take the staged content.
    void Accept();

private:
    struct Pending {
        ReadContext* ctx;
        Json json;
        std::string name;
    };
    ReadContext& NewContext(const ContentFile& f);
    void ReadModel(Pending& p, ReadContext::ModelNames& names, std::size_t& buildVertices);
    void CreateAsset(Pending& p);

    ContentLibrary& staging_;
    Store& s_;
    const TypeRegistry& registry_;
    std::vector<std::unique_ptr<ReadContext>> contexts_;
    std::vector<Pending> assetFiles_, templateFiles_, modelFiles_;
    bool buildOk_ = true;
    std::shared_ptr<ReadContext::LayerNumbers> layers_;
    std::size_t modelIdsBefore_ = 0;
};

ReadContext& ContentLibrary::Loading::NewContext(const ContentFile& f) {
    contexts_.push_back(std::make_unique<ReadContext>(registry_, f.shown));
    return *contexts_.back();
}

void ContentLibrary::Loading::SortFiles(const std::vector<ContentFile>& files, std::vector<ContentError>& errors) {
    std::map<std::string, std::string> shownByName;  // duplicate names across sub-folders
    for (const ContentFile& f : files) {
        const std::string folder = ContentFolder(f.relative);
        const bool isBuild = f.relative == "build.json";
        if (!isBuild && folder != "assets" && folder != "templates" && folder != "models") continue;
        Json j;
        if (!ParseContentJson(f, j, errors)) continue;
        ReadContext& ctx = NewContext(f);
        if (isBuild) {
            ReadBuildList(j, ctx, s_.scenes, s_.layers);
            buildOk_ = ctx.ok();
            continue;
        }
        const std::string name = ContentName(f.relative);
        const std::string key = folder + "/" + name;
        if (auto it = shownByName.find(key); it != shownByName.end()) {
            ctx.Error("the name " + Quoted(name) + " is taken by " + it->second + " already");
            continue;
        }
        shownByName[key] = f.shown;
        (folder == "assets" ? assetFiles_ : folder == "models" ? modelFiles_ : templateFiles_)
            .push_back({&ctx, std::move(j), name});
    }
}

// Layers first: templates name them. They are read from the build list's own table, and the
// table in use takes them only once the content is accepted, so that a refused edit leaves every
// layer where it was.
// Only a fault of the build list keeps them from being named: one in another file (a name taken
// twice) would otherwise add an error to every template on a layer of the build's.
void ContentLibrary::Loading::NameLayers() {
    if (!buildOk_ || s_.layers.empty()) return;
    layers_ = std::make_shared<ReadContext::LayerNumbers>();
    for (int n = 0; n < 32; ++n)
        if (std::string builtIn = LayerMask::BuiltInName(n); !builtIn.empty()) (*layers_)[builtIn] = n;
    for (const auto& [name, n] : s_.layers) (*layers_)[name] = n;
}

// Models next (after the layers, so that a bad model file does not hide them): templates and
// scenes name them. A model that code adds keeps its name.
void ContentLibrary::Loading::ReadModels() {
    // Names reserved for the models read here are given back when the content is refused.
    modelIdsBefore_ = ModelLibrary::Shared().Count();
    auto modelNames = std::make_shared<ReadContext::ModelNames>();
    std::size_t buildVertices = 0;
    for (Pending& p : modelFiles_) ReadModel(p, *modelNames, buildVertices);
    s_.modelNames = modelNames;
}

void ContentLibrary::Loading::ShareNames() {
    for (const auto& c : contexts_) {
        c->SetDescribedModels(s_.modelNames);
        c->SetLayers(layers_);
    }
}

void ContentLibrary::Loading::ReadModel(Pending& p, ReadContext::ModelNames& names, std::size_t& buildVertices) {
    ReadContext& ctx = *p.ctx;
    names.insert(p.name);  // named by what reads it, even when it is refused
    if (const ModelOrigin* origin = ModelLibrary::Shared().OriginOf(p.name); origin && !origin->content) {
        ctx.Error("the name " + Quoted(p.name) + " is taken by a model that code adds already (" +
                  origin->place + ")");
        return;
    }
    auto description = std::make_shared<ModelDescription>();
    if (!ReadModelDescription(p.json, ctx, *description)) return;
    // A window makes every model's mesh before it plays: the folder's together are capped too.
    buildVertices += ModelVertexCount(*description, MeshDetail::High);
    if (buildVertices > kMaxBuildModelVertices) {
        auto at = ctx.At("parts");
        ctx.Error("the models of this folder come to " + std::to_string(buildVertices) +
                  " vertices at the High level with this one, more than a build may have (" +
                  std::to_string(kMaxBuildModelVertices) + ")");
        return;
    }
    s_.models.emplace(p.name, ContentModel{ctx.file(), std::move(description)});
    ModelLibrary::Shared().Reserve(p.name);  // meshes read below keep its id
}

void ContentLibrary::Loading::CreateAssets() {
    for (Pending& p : assetFiles_) CreateAsset(p);
}

void ContentLibrary::Loading::CreateAsset(Pending& p) {
    ReadContext& ctx = *p.ctx;
    if (!p.json.is_object() || !p.json.contains("type")) {
        ctx.Expected("an asset {\"type\": ..., fields...}", p.json);
        return;
    }
    auto at = ctx.At("type");
    const Json& type = p.json["type"];
    const TypeInfo* info = type.is_string() ? registry_.Find(type.get_ref<const std::string&>()) : nullptr;
    if (!type.is_string()) ctx.Expected("an asset type name", type);
    else if (!info) ctx.Error("unknown asset type " + DescribeValue(type));
    else if (info->category != TypeCategory::Asset) ctx.Error(DescribeValue(type) + " is a component type, not an asset");
    else if (!info->create) ctx.Error(DescribeValue(type) + " cannot be made: it is abstract");
    else {
        auto asset = info->create();
        asset->set_name(p.name);
        s_.assets.emplace(p.name, std::move(asset));
    }
}

void ContentLibrary::Loading::KeepTemplateSources() {
    for (Pending& p : templateFiles_) {
        ReadContext& ctx = *p.ctx;
        if (!p.json.is_object() || p.json.size() != 1 || !p.json.contains("object")) {
            ctx.Expected("a template {\"object\": {...}}", p.json);
            continue;
        }
        s_.sources.emplace(p.name, TemplateSource{ctx.file(), p.json["object"]});
    }
}

void ContentLibrary::Loading::ReadAssetFields() {
    for (Pending& p : assetFiles_) {
        auto it = s_.assets.find(p.name);
        if (it == s_.assets.end()) continue;
        ReadContext& ctx = *p.ctx;
        Asset& asset = *it->second;
        const TypeInfo& info = *registry_.TypeOf(asset);
        for (const FieldInfo* f : registry_.AllFields(info))
            if (!f->defaultValue.is_null() && !p.json.contains(f->name)) f->read(asset, f->defaultValue, ctx);
        for (const auto& [key, value] : p.json.items()) {
            if (key == "type") continue;
            auto at = ctx.At(key);
            const FieldInfo* field = registry_.FindField(info, key);
            if (!field) ctx.Error("unknown field " + Quoted(key) + " of " + info.name);
            else field->read(asset, value, ctx);
        }
    }
}

// Fields that name a thing (a stored key, a row of the developer page) must name one thing; then
// each asset type's own checks.
void ContentLibrary::Loading::CheckNamingFields() {
    std::map<std::string, std::string> takenBy;  // group and value -> the file that gave it
    for (Pending& p : assetFiles_) {
        auto it = s_.assets.find(p.name);
        if (it == s_.assets.end()) continue;
        ReadContext& ctx = *p.ctx;
        for (const FieldInfo* f : registry_.AllFields(*registry_.TypeOf(*it->second))) {
            if (!f->notEmptyBecause.empty()) {
                const Json v = f->write(*it->second, registry_);
                if (v.is_string() && v.get_ref<const std::string&>().empty()) {
                    auto at = ctx.At(f->name);
                    ctx.Error(f->name + " must not be empty: " + f->notEmptyBecause);
                }
            }
            if (f->uniqueIn.empty() || !p.json.contains(f->name) || !p.json[f->name].is_primitive()) continue;
            const Json& given = p.json[f->name];
            const std::string shown = given.dump(-1, ' ', false, Json::error_handler_t::replace);
            auto [slot, fresh] = takenBy.emplace(f->uniqueIn + '\n' + shown, ctx.file());
            if (fresh) continue;
            auto at = ctx.At(f->name);
            ctx.Error(f->name + " " + DescribeValue(given) + " is taken by " + slot->second + " already");
        }
        for (const auto& check : registry_.TypeOf(*it->second)->checks) check(*it->second, ctx);
    }
}

void ContentLibrary::Loading::ReadTemplateTrees() {
    for (Pending& p : templateFiles_) {
        auto src = s_.sources.find(p.name);
        if (src == s_.sources.end()) continue;
        ReadContext& ctx = *p.ctx;
        auto at = ctx.At("object");
        ObjectReader reader(ctx, &staging_);
        std::unique_ptr<GameObject> root = reader.ReadTemplateRoot(src->second.json, p.name);
        if (!root) continue;
        s_.templates.emplace(p.name, std::move(root));
    }
}

void ContentLibrary::Loading::ResolveReferences() {
    AssetResolver assetResolver(&staging_);
    for (Pending& p : assetFiles_) p.ctx->ResolveDeferred(assetResolver);
    for (Pending& p : templateFiles_) {
        auto t = s_.templates.find(p.name);
        if (t == s_.templates.end()) continue;
        TemplateResolver resolver(*t->second, &staging_);
        p.ctx->ResolveDeferred(resolver);
        TemplateSource& source = s_.sources.find(p.name)->second;
        source.namesItself = resolver.namesItself;
        source.height = TreeHeight(*t->second);
    }
}

bool ContentLibrary::Loading::Succeeded(std::vector<ContentError>& errors) {
    bool ok = true;
    for (const auto& c : contexts_) {
        errors.insert(errors.end(), c->errors().begin(), c->errors().end());
        ok = ok && c->ok();
    }
    if (!ok) ModelLibrary::Shared().ReleaseReservations(modelIdsBefore_);
    return ok;
}

void ContentLibrary::Loading::Accept() {
    // Each model joins the shared library under the file that describes it.
    for (const auto& [name, model] : s_.models)
        ModelLibrary::Shared().Add(name, [description = model.description](MeshDetail detail) {
            return BuildModel(*description, detail);
        }, ModelOrigin::File(model.file));
    if (layers_) {
        LayerMask::ResetToDefaults();
        for (const auto& [name, n] : s_.layers) LayerMask::Define(n, name);
    }
}

bool ContentLibrary::Load(const std::vector<ContentFile>& files, std::vector<ContentError>& errors,
                          const std::string& shownRoot) {
    ContentLibrary staging;
    staging.registry_ = registry_;
    Loading load(staging, shownRoot);
    load.SortFiles(files, errors);
    load.NameLayers();
    load.ReadModels();
    load.ShareNames();
    load.CreateAssets();
    load.KeepTemplateSources();
    load.ReadAssetFields();
    load.CheckNamingFields();
    load.ReadTemplateTrees();
    load.ResolveReferences();
    if (!load.Succeeded(errors)) return false;
    load.Accept();
    store_ = std::move(staging.store_);
    staging.store_ = std::make_unique<Store>();
    return true;
}

// Null when there is no such asset. The library keeps ownership; Load ends the pointer's life,
// while Reload keeps it valid if the name still exists with the same type.
Asset* ContentLibrary::FindAsset(std::string_view name) const {
    auto it = store_->assets.find(name);
    return it == store_->assets.end() ? nullptr : it->second.get();
}

const std::map<std::string, std::unique_ptr<Asset>, std::less<>>& ContentLibrary::assets() const {
    return store_->assets;
}

GameObject* ContentLibrary::FindTemplate(std::string_view name) const {
    auto it = store_->templates.find(name);
    return it == store_->templates.end() ? nullptr : it->second.get();
}

const ContentLibrary::TemplateSource* ContentLibrary::FindTemplateSource(std::string_view name) const {
    auto it = store_->sources.find(name);
    return it == store_->sources.end() ? nullptr : &it->second;
}

// In alphabetical order, as the map keeps its keys sorted.
std::vector<std::string> ContentLibrary::TemplateNames() const {
    std::vector<std::string> out;
    for (const auto& [name, t] : store_->templates) out.push_back(name);
    return out;
}

const std::map<std::string, ContentLibrary::ContentModel, std::less<>>& ContentLibrary::models() const {
    return store_->models;
}

std::shared_ptr<const ReadContext::ModelNames> ContentLibrary::modelNames() const { return store_->modelNames; }

const std::vector<SceneEntry>& ContentLibrary::scenes() const { return store_->scenes; }
const std::string& ContentLibrary::root() const { return store_->root; }

std::shared_ptr<const Json> ContentLibrary::ParseSceneFile(const std::string& path,
                                                           const std::string& text,
                                                           std::vector<ContentError>& errors) const {
    const bool inBuild = IsBuildScenePath(path);
    std::lock_guard lock(store_->parsedMutex);
    if (auto it = store_->parsed.find(path); it != store_->parsed.end() && it->second.text == text)
        return it->second.json;
    auto json = std::make_shared<Json>();
    if (!ParseContentJson(ContentFile{path, path, text}, *json, errors)) return nullptr;
    if (inBuild) store_->parsed[path] = {text, json};
    return json;
}

bool ContentLibrary::IsBuildScenePath(const std::string& path) const {
    for (const SceneEntry& e : store_->scenes)
        if (ScenePath(e) == path) return true;
    return false;
}

void ContentLibrary::KeepBuiltScene(const std::string& path, const std::string& text,
                                    std::shared_ptr<const Json> json, std::unique_ptr<Scene> scene) const {
    if (!IsBuildScenePath(path)) return;
    std::unique_ptr<Scene> replaced;  // goes outside the lock
    std::lock_guard lock(store_->parsedMutex);
    if (json) store_->parsed[path] = {text, std::move(json)};
    if (!scene) return;
    Store::Built& slot = store_->built[path];
    replaced = std::move(slot.scene);
    slot = {text, std::move(scene)};
}

std::unique_ptr<Scene> ContentLibrary::TakeBuiltScene(const std::string& path, const std::string& text) const {
    std::unique_ptr<Scene> taken;
    std::string builtFrom;
    {
        std::lock_guard lock(store_->parsedMutex);
        auto it = store_->built.find(path);
        if (it == store_->built.end()) return nullptr;
        taken = std::move(it->second.scene);
        builtFrom = std::move(it->second.text);
        store_->built.erase(it);
    }
    // A file edited since the check is built anew; the stale build goes either way.
    if (builtFrom != text) taken.reset();
    return taken;
}

void ContentLibrary::ForgetBuiltScenes() const {
    std::map<std::string, Store::Built, std::less<>> dropped;
    {
        std::lock_guard lock(store_->parsedMutex);
        dropped.swap(store_->built);
    }
}

const std::map<std::string, int, std::less<>>& ContentLibrary::layers() const { return store_->layers; }

// With root "content" and file "scenes/level1.json" this is "content/scenes/level1.json"; without
// a root it is the file as listed.
std::string ContentLibrary::ScenePath(const SceneEntry& entry) const {
    return store_->root.empty() ? entry.file : store_->root + "/" + entry.file;
}

bool ContentLibrary::Reload(const std::vector<ContentFile>& files, std::vector<ContentError>& errors,
                            const std::string& shownRoot) {
    std::unique_ptr<ContentLibrary> fresh = EmptyCopy();
    std::vector<std::pair<Asset*, Asset*>> keptAssets;  // (the one held, the one just read)
    std::vector<Succession> successions;
    {
        // Every reference the new content sets is noted, to be pointed at what stays.
        RefRemapScope newReferences;
        if (!fresh->Load(files, errors, shownRoot)) return false;
        Store& next = *fresh->store_;
        for (auto& [name, asset] : next.assets) {
            auto held = store_->assets.find(name);
            if (held == store_->assets.end() || !SameAssetKind(*held->second, *asset)) continue;
            newReferences.Map(asset->Id(), held->second->Id());
            keptAssets.emplace_back(held->second.get(), asset.get());
        }
        for (auto& [name, root] : next.templates)
            if (auto held = store_->templates.find(name); held != store_->templates.end())
                PairTemplateTrees(*held->second, *root, successions);
        for (const auto& [old, successor] : successions) newReferences.Map(successor->Id(), old->Id());
        // Now the new content names what was held; then what was held by a template is handed to
        // its successor, so both the old holders and the new ones read the new trees.
        newReferences.Apply();
        for (const auto& [old, successor] : successions) ObjectRegistry::Exchange(*old, *successor);
    }

    // The held assets go into the new set in place of their fresh twins.
    std::unique_ptr<Store> previous = std::move(store_);
    store_ = std::move(fresh->store_);
    std::vector<std::unique_ptr<Asset>> twins;
    for (auto& [name, asset] : store_->assets) {
        auto held = previous->assets.find(name);
        if (held == previous->assets.end() || !SameAssetKind(*held->second, *asset)) continue;
        twins.push_back(std::move(asset));
        asset = std::move(held->second);
    }

    // The fresh twin's fields are copied over: written out and read back, so that the references
    // among them name the assets and templates of this library as it now is.
    AssetResolver resolver(this);
    for (const auto& twin : twins) {
        Asset& held = *store_->assets.find(twin->name())->second;
        ReadContext ctx(*registry_, "asset " + twin->name());
        for (const FieldInfo* f : registry_->AllFields(*registry_->TypeOf(held))) {
            auto at = ctx.At(f->name);
            f->read(held, f->write(*twin, *registry_), ctx);
        }
        ctx.ResolveDeferred(resolver);
        // The fields were just read from the same content, so this is a fault of a field's codec.
        for (const ContentError& e : ctx.errors()) Log::Error("content reload: " + e.ToString());
    }
    return true;
}

}  // namespace rm
