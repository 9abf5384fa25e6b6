#pragma once
// The sound events and the sound pool as content files name them.

#include "platform/content/type_registry.h"

/// Registers AudioEvent (the base that sound-event references name), SimpleAudioEvent,
/// PitchAudioEvent and AudioController on REGISTRY; safe to call more than once.
void RegisterSoundTypes(rm::TypeRegistry& registry);
