#pragma once
// Content types of the runner pieces that several modes share: track blocks, money pickups and
// the level-end obstacle field. Each mode that uses them calls this from its own registration;
// registering again is harmless.

namespace rm {
class TypeRegistry;
}

void RegisterRunnerTypes(rm::TypeRegistry& registry);
