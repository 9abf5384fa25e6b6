#pragma once
// The runner-gate mode's content types: its components and their editor fields.

namespace rm {
class TypeRegistry;
}

void RegisterRunnerGateTypes(rm::TypeRegistry& registry);
