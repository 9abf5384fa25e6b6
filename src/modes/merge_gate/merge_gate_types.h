#pragma once

namespace rm {
class TypeRegistry;
}

/// Registers the merge-gate mode's components and their fields.
void RegisterMergeGateTypes(rm::TypeRegistry& registry);
