#pragma once

namespace rm {
class TypeRegistry;
}

/// Registers the merge-clicker mode's components and their fields for content.
void RegisterMergeClickerTypes(rm::TypeRegistry& registry);
