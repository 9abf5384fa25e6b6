#pragma once
// Scene patches: a level edited while it is played takes the new values in place when the edit
// changed only values (a gate's number, a coin's place, a sound's volume), so the player keeps
// their place; an edit that changes what the level is made of (objects or components added,
// removed or renamed) needs the scene built again.
//
// Both are worked out from two builds of the scene file that never go live, one from the text
// being played and one from the new text: the same objects by name, with the same components in
// the same order, is a value edit, and every transform, flag and registered field in which the
// two builds differ is written into the live scene's object at the same place. What the game
// changed itself while playing (a gate counted up by shots) is kept unless the edit changed it.

#include <string>

namespace rm {

class ContentLibrary;
class Scene;
class TypeRegistry;

/// True when OLD_BUILD and NEW_BUILD hold the same objects (names, in order, at every level)
/// with the same component types in the same order.
bool SameSceneShape(const Scene& oldBuild, const Scene& newBuild, const TypeRegistry& registry);

/// Writes into LIVE what NEW_BUILD has differently from OLD_BUILD (two builds of the same shape);
/// references are resolved in LIVE and LIBRARY. Objects the game destroyed while playing are
/// skipped. Each behaviour that took a value is told (OnValidate). Returns how many values
/// were written; ERROR names the first that could not be read (the rest are still written).
int PatchLiveScene(Scene& live, const Scene& oldBuild, const Scene& newBuild, const ContentLibrary& library,
                   std::string& error);

}  // namespace rm
