#pragma once

namespace rm {
class TypeRegistry;
}

/// Registers the shared merge slot and merge object bases and their fields, for the merge modes.
void RegisterMergeTypes(rm::TypeRegistry& registry);
