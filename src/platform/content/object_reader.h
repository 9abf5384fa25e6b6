#pragma once
// ObjectReader: builds object trees (a scene's objects, a template's tree) from content JSON.
//
//   {"name": "Player", "tag": "Player", "layer": "Default", "active": true,
//    "transform": {"position": [0, 0, 0], "rotation": [0, 90, 0], "scale": [1, 1, 1]},
//    "components": [{"type": "Gun", "fireRate": 0.5, "muzzle": "Player/Gun/Muzzle"}],
//    "children": [ ... ]}
//
// or a copy of a template, with the same keys except components and children:
//
//   {"template": "Coin", "name": "Coin (2)", "transform": {"position": [0, 0, 12]},
//    "fields": [{"type": "Pickup", "value": 5}, {"type": "Text", "object": "Label", "text": "5"}]}
//
// where "fields" sets fields of components the copy already has: on its root, or on the child
// at "object" (a path inside the copy); "type" may name a base of the component's type. A copy
// may also go without objects of its template ("remove": ["Chains/Chain9"]), have more ("add":
// [{"under": "Chains", "name": "Chain10", ...}]) and place objects inside it anew ("objects":
// [{"object": "Chains/Chain0", "transform": {...}}]); TemplateCopyReader (template_copy.h) reads
// those keys, and docs/modes.md has the rules.
//
// Rotation is local Euler angles in degrees; every key may be left out. References are resolved
// by the caller once the whole tree exists (ReadContext::ResolveDeferred with a TreeResolver).

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/content/read_context.h"

namespace rm {

class GameObject;
class Scene;
class ContentLibrary;

/// Resolves paths among ROOTS (a scene's roots, or a template's one root); templates and assets
/// come from the library (which may be null: then they resolve to nothing).
class TreeResolver : public RefResolver {
public:
    TreeResolver(std::vector<GameObject*> roots, const ContentLibrary* library)
        : roots_(std::move(roots)), library_(library) {}
    GameObject* FindObject(std::string_view path, std::string& why) override;
    GameObject* FindTemplate(std::string_view name, std::string& why) override;
    Asset* FindAsset(std::string_view name, std::string& why) override;

private:
    std::vector<GameObject*> roots_;
    const ContentLibrary* library_;
};

/// Objects deeper than this are refused (a tree that deep is a broken file, and it would take
/// the stack with it).
inline constexpr int kMaxObjectDepth = 64;

/// Where copies of templates come from: the templates' JSON while the library itself is being
/// built (its trees are not finished yet), its built trees once it is complete.
enum class TemplateCopies { FromJson, FromBuiltTrees };

class ObjectReader {
public:
    /// LIBRARY supplies the templates that objects copy; null when there are none.
    ObjectReader(ReadContext& ctx, const ContentLibrary* library,
                 TemplateCopies copies = TemplateCopies::FromJson)
        : ctx_(ctx), library_(library), copies_(copies) {}

    /// Reads the object JSON at the context's pointer as a root of SCENE.
    GameObject* ReadSceneRoot(const Json& j, Scene& scene);
    /// Reads the object JSON as the root of template NAME (an object of no scene).
    std::unique_ptr<GameObject> ReadTemplateRoot(const Json& j, const std::string& name);

private:
    friend class TemplateCopyReader;  // reads what a copy adds as objects, and their placements

    void ReadObject(const Json& j, GameObject& object, int depth, bool isTemplateCopy);
    GameObject* ReadChild(const Json& j, GameObject& parent, int depth);
    void ReadTransform(const Json& j, GameObject& object);
    void ReadComponents(const Json& j, GameObject& object);
    /// tag, layer, active or transform into O; false for any other key.
    bool ReadPlacementKey(const std::string& key, const Json& value, GameObject& o);
    /// name, components, children or fields into O.
    void ReadContentKey(const std::string& key, const Json& value, GameObject& o, int depth);
    /// Builds a copy of template NAME under PARENT (or as a root of SCENE).
    GameObject* CopyTemplate(const Json& j, GameObject* parent, Scene* scene, int depth);

    ReadContext& ctx_;
    const ContentLibrary* library_;
    TemplateCopies copies_;
    std::vector<std::string> copying_;  // templates being copied, outermost first
};

}  // namespace rm
