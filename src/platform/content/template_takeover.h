#pragma once
// When a template is read again, its new tree takes the place of the old one for everyone who
// holds a part of it: the root, each object at the same path and each component of the same
// type at the same place on its object. Pairing the two trees says which part succeeds which.

#include <utility>
#include <vector>

namespace rm {

class GameObject;
class Object;

/// One part of an old tree and the part of the new tree that succeeds it (same dynamic type).
using Succession = std::pair<Object*, Object*>;

/// Appends to OUT the pairs of OLD_ROOT's tree and NEW_ROOT's: the roots, then for each object
/// its components (the k-th of a type with the k-th of that type) and its children (the k-th of
/// a name with the k-th of that name), depth first. Parts with no match are left out.
void PairTemplateTrees(GameObject& oldRoot, GameObject& newRoot, std::vector<Succession>& out);

}  // namespace rm
