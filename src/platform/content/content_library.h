#pragma once
// ContentLibrary: the content a run shares across its scenes: the asset objects (variables,
// sound events, upgrades...), the object templates (GameObject trees of no scene, for
// Instantiate), the models described as the engine's shapes (models/, added to the shared
// ModelLibrary under their file names once the content is accepted), the build's scene list and
// layer names from build.json, and the type registry they are read with. It lives the whole run;
// scenes reference into it.
//
// Loading is all or nothing: every file is read and every reference resolved into a fresh set,
// and only a set without errors replaces the current one.
//
// Reloading keeps what is held: an asset that keeps its name and type stays the same object
// (its fields take the new values), and a template's new tree takes over the references to the
// old one, object by object and component by component where names and types still match. So
// whatever held an asset or a template before a reload, a surviving object or a raw pointer
// from FindAsset, reads the new content afterwards; only what the new content no longer has
// reads as null.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/content/asset.h"
#include "platform/content/content_files.h"
#include "platform/content/read_context.h"
#include "platform/content/type_registry.h"
#include "platform/render/model_description.h"

namespace rm {

class GameObject;
class Scene;

/// One scene of the build: its name ("Level 1") and its file inside the content folder.
struct SceneEntry {
    std::string name;
    std::string file;  // "scenes/level1.json"
};

class ContentLibrary {
public:
    ContentLibrary();
    ~ContentLibrary();
    ContentLibrary(const ContentLibrary&) = delete;
    ContentLibrary& operator=(const ContentLibrary&) = delete;

    /// A library with no content that reads with this one's registry: new content is checked
    /// in one before it replaces this one's.
    std::unique_ptr<ContentLibrary> EmptyCopy() const;

    /// The registry the content is read with; register every type before loading.
    TypeRegistry& types() { return *registry_; }
    const TypeRegistry& types() const { return *registry_; }

    /// Loads build.json, models/, assets/ and templates/ of folder ROOT. False with ERRORS filled when
    /// anything is wrong; the library is then unchanged.
    bool LoadFolder(const std::string& root, std::vector<ContentError>& errors);
    /// The same from files already read (scenes/ and other files are skipped here). SHOWN_ROOT
    /// is where scene files are looked up later ("" for none).
    bool Load(const std::vector<ContentFile>& files, std::vector<ContentError>& errors,
              const std::string& shownRoot = {});

    /// Replaces the content with FILES as described above. False with ERRORS filled when
    /// anything is wrong; the library and everything that holds into it are then unchanged.
    bool Reload(const std::vector<ContentFile>& files, std::vector<ContentError>& errors,
                const std::string& shownRoot = {});

    /// Asset NAME (its file name without ".json"), or null. Valid for the library's life (a
    /// reload keeps it unless the new content drops the asset or changes its type).
    Asset* FindAsset(std::string_view name) const;
    template <class T> T* FindAsset(std::string_view name) const { return dynamic_cast<T*>(FindAsset(name)); }
    /// Every asset by name (the developer page lists them).
    const std::map<std::string, std::unique_ptr<Asset>, std::less<>>& assets() const;

    /// The root of template NAME, to copy with Instantiate; null when there is none.
    GameObject* FindTemplate(std::string_view name) const;
    /// A template's file and object JSON, read again for the copies that cannot be copied from the
    /// built tree (see ObjectReader::CopyTemplate).
    struct TemplateSource {
        std::string file;  // as shown in messages
        Json json;         // the "object" of the file
        int height = 1;    // levels of objects in the tree, its root being one
        bool namesItself = false;  // a field of the tree is {"template": this one}
    };
    const TemplateSource* FindTemplateSource(std::string_view name) const;
    std::vector<std::string> TemplateNames() const;

    /// The models the content describes, by name, with the file each came from.
    struct ContentModel {
        std::string file;  // as shown in messages
        std::shared_ptr<const ModelDescription> description;
    };
    const std::map<std::string, ContentModel, std::less<>>& models() const;
    /// Their names, as a ReadContext takes them (never null).
    std::shared_ptr<const ReadContext::ModelNames> modelNames() const;

    /// The build's scenes in order (build.json), and the folder they are read from.
    const std::vector<SceneEntry>& scenes() const;
    const std::string& root() const;
    /// The path of ENTRY's file on disk (or as shown, for content not read from disk).
    std::string ScenePath(const SceneEntry& entry) const;
    /// The JSON of scene file PATH read as TEXT, or null with ERRORS filled. A file of the build's
    /// scenes is parsed once and kept while its text stays the same: levels load again and again.
    std::shared_ptr<const Json> ParseSceneFile(const std::string& path, const std::string& text,
                                               std::vector<ContentError>& errors) const;
    /// Scene file PATH of the build, parsed from TEXT into JSON and built into SCENE when the
    /// content was checked, kept so that its first load takes the scene as it stands instead of
    /// building it a second time (and later loads take the JSON, as ParseSceneFile keeps it).
    /// Only scenes of the build are kept; one kept again replaces the first.
    void KeepBuiltScene(const std::string& path, const std::string& text, std::shared_ptr<const Json> json,
                        std::unique_ptr<Scene> scene) const;
    /// The scene kept for PATH while its file still reads TEXT, or null. A kept scene is taken
    /// once: later loads build their own.
    std::unique_ptr<Scene> TakeBuiltScene(const std::string& path, const std::string& text) const;
    /// Drops every kept scene: something they were built from (a template's field) has changed.
    void ForgetBuiltScenes() const;
    /// Layer names that build.json defines, by number.
    const std::map<std::string, int, std::less<>>& layers() const;

private:
    bool IsBuildScenePath(const std::string& path) const;
    struct Store;
    class Loading;  // the steps of Load
    std::shared_ptr<TypeRegistry> registry_;
    std::unique_ptr<Store> store_;
};

}  // namespace rm
