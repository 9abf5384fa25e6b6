#pragma once

namespace rm {
class TypeRegistry;
}

/// Registers the runner-merge mode's components and their fields.
void RegisterRunnerMergeTypes(rm::TypeRegistry& registry);
