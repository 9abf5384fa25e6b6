#pragma once
// TemplateCopyReader: the keys by which a copy of a template differs from the template, read
// onto the copy once it is built (ObjectReader makes the copy and hands these keys here):
//
//   "fields":  [{"type": "Pickup", "value": 5}, {"type": "Text", "object": "Label", "text": "5"}]
//   "remove":  ["Chains/Chain9"]
//   "add":     [{"under": "Chains", "name": "Chain10", ...}]
//   "objects": [{"object": "Chains/Chain0", "transform": {...}}]
//
// Paths are inside the copy, from its root. docs/modes.md has the rules.

#include "platform/content/read_context.h"

namespace rm {

class GameObject;
class ObjectReader;

class TemplateCopyReader {
public:
    /// READER reads the objects a copy adds, with CTX (the reader's own context).
    TemplateCopyReader(ObjectReader& reader, ReadContext& ctx) : reader_(reader), ctx_(ctx) {}

    /// "fields": values for components the copy already has.
    void ReadFieldOverrides(const Json& j, GameObject& copy);
    /// "remove"; FIELDS is the copy's "fields" (null when it has none), which may name anew what
    /// is removed.
    void ReadRemovals(const Json& j, const Json* fields, GameObject& copy);
    /// "add", the copy being at DEPTH.
    void ReadAdditions(const Json& j, GameObject& copy, int depth);
    /// "objects": the placement of objects inside the copy.
    void ReadPlacements(const Json& j, GameObject& copy);

private:
    /// The object at PATH inside COPY, or null with the error reported.
    GameObject* PartOfCopy(const Json& path, GameObject& copy);

    ObjectReader& reader_;
    ReadContext& ctx_;
};

}  // namespace rm
