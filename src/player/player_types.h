#pragma once
// Editor fields of the character, its guns, shooting points and bullets.

namespace rm {
class TypeRegistry;
}

void RegisterPlayerTypes(rm::TypeRegistry& registry);
