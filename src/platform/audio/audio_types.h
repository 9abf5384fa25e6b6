#pragma once
// The audio components as content files name them.

#include "platform/content/type_registry.h"

namespace rm {

/// Registers AudioSource ("clip", "volume", "pitch", "loop") and AudioListener on REGISTRY;
/// safe to call more than once.
void RegisterAudioTypes(TypeRegistry& registry);

}  // namespace rm
