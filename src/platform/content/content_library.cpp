#include "platform/content/content_library.h"

#include <algorithm>
#include <mutex>

#include "platform/content/model_reader.h"
#include "platform/content/object_reader.h"
#include "platform/content/template_takeover.h"
#include "platform/core/game_object.h"
#include "platform/core/layers.h"
#include "platform/core/log.h"
#include "platform/core/ref.h"
#include "platform/render/model_library.h"
#include "platform/core/quoted.h"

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
};

namespace {

/// Assets name other assets and templates, never objects by path (they belong to no tree).
class AssetResolver : public TreeResolver {
public:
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
    GameObject* FindTemplate(std::string_view name, std::string& why) override {
        GameObject* t = TreeResolver::FindTemplate(name, why);
        namesItself = namesItself || t == &root_;
        return t;
    }
    bool namesItself = false;

private:
    GameObject& root_;
};

int TreeHeight(const GameObject& o) {
    int below = 0;
    for (const auto& child : o.children()) below = std::max(below, TreeHeight(*child));
    return below + 1;
}

void ReadBuildFile(const Json& j, ReadContext& ctx, std::vector<SceneEntry>& scenes,
                   std::map<std::string, int, std::less<>>& layers) {
    if (!j.is_object()) {
        ctx.Expected("an object {\"scenes\": [...], \"layers\": {...}}", j);
        return;
    }
    for (const auto& [key, value] : j.items()) {
        auto at = ctx.At(key);
        if (key == "scenes") {
            if (!value.is_array()) {
                ctx.Expected("a list of scenes", value);
                continue;
            }
            for (std::size_t i = 0; i < value.size(); ++i) {
                auto atScene = ctx.At(i);
                const Json& s = value[i];
                if (!s.is_object() || s.size() != 2 || !s.contains("name") || !s.contains("file")) {
                    ctx.Expected("a scene {\"name\": ..., \"file\": \"scenes/...json\"}", s);
                    continue;
                }
                SceneEntry e;
                {
                    auto atName = ctx.At("name");
                    if (!s["name"].is_string() || s["name"].get_ref<const std::string&>().empty()) {
                        ctx.Expected("a scene name", s["name"]);
                        continue;
                    }
                    e.name = s["name"].get<std::string>();
                    for (const SceneEntry& other : scenes)
                        if (other.name == e.name) ctx.Error("scene " + Quoted(e.name) + " is listed twice");
                }
                auto atFile = ctx.At("file");
                const Json& file = s["file"];
                if (!file.is_string() || ContentFolder(file.get_ref<const std::string&>()) != "scenes" ||
                    file.get_ref<const std::string&>().find("..") != std::string::npos) {
                    ctx.Expected("a file in scenes/ (\"scenes/level1.json\")", file);
                    continue;
                }
                e.file = file.get<std::string>();
                scenes.push_back(std::move(e));
            }
        } else if (key == "layers") {
            if (!value.is_object()) {
                ctx.Expected("an object of layer names and numbers {\"Player\": 8}", value);
                continue;
            }
            for (const auto& [name, number] : value.items()) {
                auto atLayer = ctx.At(name);
                if (!number.is_number_integer() || number.get<long long>() < 0 || number.get<long long>() > 31) {
                    ctx.Expected("a layer number from 0 to 31", number);
                    continue;
                }
                const int n = number.get<int>();
                // A layer collides with the engine's own layers and with the list's others; what
                // an earlier build defined does not count, as the build's list replaces it.
                int existing = -1;
                for (int i = 0; i < 32 && existing < 0; ++i)
                    if (LayerMask::BuiltInName(i) == name) existing = i;
                std::string holder = LayerMask::BuiltInName(n);
                for (const auto& [other, on] : layers) {
                    if (other == name) existing = on;
                    if (on == n && holder.empty()) holder = other;
                }
                if (name.empty()) ctx.Error("a layer needs a name");
                else if (existing >= 0 && existing != n)
                    ctx.Error("layer " + Quoted(name) + " is layer " + std::to_string(existing) + " already");
                else if (!holder.empty() && holder != name)
                    ctx.Error("layer " + std::to_string(n) + " is " + Quoted(holder) + " already");
                else
                    layers[name] = n;
            }
        } else if (key == "base") {
            // Read with the folder's files (see ReadContentFolder); only its form is checked here.
            if (!value.is_string() || value.get_ref<const std::string&>().empty())
                ctx.Expected("a content folder relative to this one (\"../..\")", value);
        } else {
            ctx.Error("unknown key " + Quoted(key) + " (build.json has scenes, layers, base)");
        }
    }
}

// Whether an asset read anew is the same kind as the one held under its name (taken as
// references, so that typeid reads the objects and nothing else).
bool SameAssetKind(const Asset& held, const Asset& fresh) { return typeid(held) == typeid(fresh); }

}  // namespace

ContentLibrary::ContentLibrary() : registry_(std::make_shared<TypeRegistry>()), store_(std::make_unique<Store>()) {}

ContentLibrary::~ContentLibrary() = default;

std::unique_ptr<ContentLibrary> ContentLibrary::EmptyCopy() const {
    auto copy = std::make_unique<ContentLibrary>();
    copy->registry_ = registry_;
    return copy;
}

bool ContentLibrary::LoadFolder(const std::string& root, std::vector<ContentError>& errors) {
    const std::size_t before = errors.size();
    std::vector<ContentFile> files = ReadContentFolder(root, errors);
    if (errors.size() != before) return false;
    return Load(files, errors, root);
}

bool ContentLibrary::Load(const std::vector<ContentFile>& files, std::vector<ContentError>& errors,
                          const std::string& shownRoot) {
    ContentLibrary staging;
    staging.registry_ = registry_;
    Store& s = *staging.store_;
    s.root = shownRoot;
    const TypeRegistry& registry = *registry_;
    std::vector<std::unique_ptr<ReadContext>> contexts;
    auto newContext = [&](const ContentFile& f) -> ReadContext& {
        contexts.push_back(std::make_unique<ReadContext>(registry, f.shown));
        return *contexts.back();
    };

    struct Pending {
        ReadContext* ctx;
        Json json;
        std::string name;
    };
    std::vector<Pending> assetFiles, templateFiles, modelFiles;
    std::map<std::string, std::string> shownByName;  // duplicate names across sub-folders
    bool buildOk = true;

    for (const ContentFile& f : files) {
        const std::string folder = ContentFolder(f.relative);
        const bool isBuild = f.relative == "build.json";
        if (!isBuild && folder != "assets" && folder != "templates" && folder != "models") continue;
        Json j;
        if (!ParseContentJson(f, j, errors)) continue;
        ReadContext& ctx = newContext(f);
        if (isBuild) {
            ReadBuildFile(j, ctx, s.scenes, s.layers);
            buildOk = ctx.ok();
            continue;
        }
        const std::string name = ContentName(f.relative);
        const std::string key = folder + "/" + name;
        if (auto it = shownByName.find(key); it != shownByName.end()) {
            ctx.Error("the name " + Quoted(name) + " is taken by " + it->second + " already");
            continue;
        }
        shownByName[key] = f.shown;
        (folder == "assets" ? assetFiles : folder == "models" ? modelFiles : templateFiles)
            .push_back({&ctx, std::move(j), name});
    }

    // Layers first: templates name them. They are read from the build list's own table, and
    // the table in use takes them only once the content is accepted, so that a refused edit
    // leaves every layer where it was.
    // Only a fault of the build list keeps them from being named: one in another file (a name
    // taken twice) would otherwise add an error to every template on a layer of the build's.
    std::shared_ptr<ReadContext::LayerNumbers> layers;
    if (buildOk && !s.layers.empty()) {
        layers = std::make_shared<ReadContext::LayerNumbers>();
        for (int n = 0; n < 32; ++n)
            if (std::string builtIn = LayerMask::BuiltInName(n); !builtIn.empty()) (*layers)[builtIn] = n;
        for (const auto& [name, n] : s.layers) (*layers)[name] = n;
    }
    // Names reserved for the models read below are given back when the content is refused.
    const std::size_t modelIdsBefore = ModelLibrary::Shared().Count();

    // Models next (after the layers, so that a bad model file does not hide them): templates
    // and scenes name them. A model that code adds keeps its name.
    auto modelNames = std::make_shared<ReadContext::ModelNames>();
    std::size_t buildVertices = 0;
    for (Pending& p : modelFiles) {
        ReadContext& ctx = *p.ctx;
        modelNames->insert(p.name);  // named by what reads it, even when it is refused
        if (const ModelOrigin* origin = ModelLibrary::Shared().OriginOf(p.name); origin && !origin->content) {
            ctx.Error("the name " + Quoted(p.name) + " is taken by a model that code adds already (" +
                      origin->place + ")");
            continue;
        }
        auto description = std::make_shared<ModelDescription>();
        if (!ReadModelDescription(p.json, ctx, *description)) continue;
        // A window makes every model's mesh before it plays: the folder's together are capped too.
        buildVertices += ModelVertexCount(*description, MeshDetail::High);
        if (buildVertices > kMaxBuildModelVertices) {
            auto at = ctx.At("parts");
            ctx.Error("the models of this folder come to " + std::to_string(buildVertices) +
                      " vertices at the High level with this one, more than a build may have (" +
                      std::to_string(kMaxBuildModelVertices) + ")");
            continue;
        }
        s.models.emplace(p.name, ContentModel{ctx.file(), std::move(description)});
        ModelLibrary::Shared().Reserve(p.name);  // meshes read below keep its id
    }
    s.modelNames = modelNames;
    for (const auto& c : contexts) {
        c->SetDescribedModels(modelNames);
        c->SetLayers(layers);
    }

    // Every asset exists before any field is read, so that they may name each other.
    for (Pending& p : assetFiles) {
        ReadContext& ctx = *p.ctx;
        if (!p.json.is_object() || !p.json.contains("type")) {
            ctx.Expected("an asset {\"type\": ..., fields...}", p.json);
            continue;
        }
        auto at = ctx.At("type");
        const Json& type = p.json["type"];
        const TypeInfo* info = type.is_string() ? registry.Find(type.get_ref<const std::string&>()) : nullptr;
        if (!type.is_string()) ctx.Expected("an asset type name", type);
        else if (!info) ctx.Error("unknown asset type " + DescribeValue(type));
        else if (info->category != TypeCategory::Asset) ctx.Error(DescribeValue(type) + " is a component type, not an asset");
        else if (!info->create) ctx.Error(DescribeValue(type) + " cannot be made: it is abstract");
        else {
            auto asset = info->create();
            asset->set_name(p.name);
            s.assets.emplace(p.name, std::move(asset));
        }
    }
    for (Pending& p : templateFiles) {
        ReadContext& ctx = *p.ctx;
        if (!p.json.is_object() || p.json.size() != 1 || !p.json.contains("object")) {
            ctx.Expected("a template {\"object\": {...}}", p.json);
            continue;
        }
        s.sources.emplace(p.name, TemplateSource{ctx.file(), p.json["object"]});
    }

    // Fields and trees; references wait until everything exists.
    for (Pending& p : assetFiles) {
        auto it = s.assets.find(p.name);
        if (it == s.assets.end()) continue;
        ReadContext& ctx = *p.ctx;
        Asset& asset = *it->second;
        const TypeInfo& info = *registry.TypeOf(asset);
        for (const FieldInfo* f : registry.AllFields(info))
            if (!f->defaultValue.is_null() && !p.json.contains(f->name)) f->read(asset, f->defaultValue, ctx);
        for (const auto& [key, value] : p.json.items()) {
            if (key == "type") continue;
            auto at = ctx.At(key);
            const FieldInfo* field = registry.FindField(info, key);
            if (!field) ctx.Error("unknown field " + Quoted(key) + " of " + info.name);
            else field->read(asset, value, ctx);
        }
    }
    // Fields that name a thing (a stored key, a row of the developer page) must name one thing.
    std::map<std::string, std::string> takenBy;  // group and value -> the file that gave it
    for (Pending& p : assetFiles) {
        auto it = s.assets.find(p.name);
        if (it == s.assets.end()) continue;
        ReadContext& ctx = *p.ctx;
        for (const FieldInfo* f : registry.AllFields(*registry.TypeOf(*it->second))) {
            if (!f->notEmptyBecause.empty()) {
                const Json v = f->write(*it->second, registry);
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
        for (const auto& check : registry.TypeOf(*it->second)->checks) check(*it->second, ctx);
    }
    for (Pending& p : templateFiles) {
        auto src = s.sources.find(p.name);
        if (src == s.sources.end()) continue;
        ReadContext& ctx = *p.ctx;
        auto at = ctx.At("object");
        ObjectReader reader(ctx, &staging);
        std::unique_ptr<GameObject> root = reader.ReadTemplateRoot(src->second.json, p.name);
        if (!root) continue;
        s.templates.emplace(p.name, std::move(root));
    }
    AssetResolver assetResolver(&staging);
    for (Pending& p : assetFiles) p.ctx->ResolveDeferred(assetResolver);
    for (Pending& p : templateFiles) {
        auto t = s.templates.find(p.name);
        if (t == s.templates.end()) continue;
        TemplateResolver resolver(*t->second, &staging);
        p.ctx->ResolveDeferred(resolver);
        TemplateSource& source = s.sources.find(p.name)->second;
        source.namesItself = resolver.namesItself;
        source.height = TreeHeight(*t->second);
    }

    bool ok = true;
    for (const auto& c : contexts) {
        errors.insert(errors.end(), c->errors().begin(), c->errors().end());
        ok = ok && c->ok();
    }
    if (!ok) {
        ModelLibrary::Shared().ReleaseReservations(modelIdsBefore);
        return false;
    }
    // Accepted: the layer table takes the build's layers, and the models join the shared library, each under the file that describes it.
    for (const auto& [name, model] : s.models)
        ModelLibrary::Shared().Add(name, [description = model.description](MeshDetail detail) {
            return BuildModel(*description, detail);
        }, ModelOrigin::File(model.file));
    if (layers) {
        LayerMask::ResetToDefaults();
        for (const auto& [name, n] : s.layers) LayerMask::Define(n, name);
    }
    store_ = std::move(staging.store_);
    staging.store_ = std::make_unique<Store>();
    return true;
}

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
    bool inBuild = false;
    for (const SceneEntry& e : store_->scenes) inBuild = inBuild || ScenePath(e) == path;
    std::lock_guard lock(store_->parsedMutex);
    if (auto it = store_->parsed.find(path); it != store_->parsed.end() && it->second.text == text)
        return it->second.json;
    auto json = std::make_shared<Json>();
    if (!ParseContentJson(ContentFile{path, path, text}, *json, errors)) return nullptr;
    if (inBuild) store_->parsed[path] = {text, json};
    return json;
}

const std::map<std::string, int, std::less<>>& ContentLibrary::layers() const { return store_->layers; }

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
