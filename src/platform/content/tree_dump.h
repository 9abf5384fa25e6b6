#pragma once
// A built tree written out the one way it can be: every object's name, path, active flag, layer,
// tag and transform, its components in order with every registered field as the field writes
// itself (references as paths, assets by name), and its children in order. Two trees built from
// different files are the same to the game when their dumps are the same text, which is how a
// scene rewritten by hand or by a tool is checked against the one it replaces
// (railmag-headless --dump-scene FILE).
//
//   {"objects": [{"name": "Gates", "path": "Gates", "active": true, "layer": 0, "tag": "Untagged",
//     "transform": {"position": [0, 0, 0], "rotation": [1, 0, 0, 0], "scale": [1, 1, 1]},
//     "components": [{"type": "ShooterGateController", "enabled": true, "fields": {...}}],
//     "children": [...]}],
//    "sharedPaths": []}
//
// Rotation is the local quaternion [w, x, y, z]; a float is written as the double it widens to,
// so equal text is equal bits. "enabled" is there for behaviours only. A path two objects share is listed in
// "sharedPaths": a reference written as that path could be to either.

#include <string>

#include <nlohmann/json.hpp>

namespace rm {

class GameObject;
class Scene;
class TypeRegistry;

using DumpJson = nlohmann::ordered_json;

/// OBJECT and everything under it, its paths written from its own root.
DumpJson DumpTree(const GameObject& object, const TypeRegistry& types);

/// Every root of SCENE in order, and the paths more than one object has.
DumpJson DumpScene(const Scene& scene, const TypeRegistry& types);

/// DumpScene as text, one key a line, ending in a newline.
std::string DumpSceneText(const Scene& scene, const TypeRegistry& types);

}  // namespace rm
