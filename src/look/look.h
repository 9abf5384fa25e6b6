#pragma once
// The look and sound of the main game: its models and sound recipes, registered with the
// engine's libraries (ModelLibrary, SoundBank) before any content is read, and the animation
// that poses its stick figures. A mode with models
// of its own registers them the same way from its own folder.

namespace rm {
class TypeRegistry;
}  // namespace rm

namespace rm::look {

/// Registers every model the game's content names ("Coin", "Bullet", "GateFrame", ...).
void RegisterModels();
/// Registers every sound recipe the game's content names ("shot", "hit", "pickup", ...).
void RegisterSounds();
/// Registers the background music's recipe ("music").
void RegisterMusic();
/// All of the above; safe to call more than once.
void RegisterLook();
/// Registers the content types of the game's look (the stick figure's animation, the
/// character's outfit) in REGISTRY.
void RegisterLookTypes(TypeRegistry& registry);

}  // namespace rm::look
