#pragma once
// The runner-gate mode's entry point: a runner on a track takes signed gates that change its
// speed and its gun, shoots obstacles and stackables, picks up money, and scores the level-end
// obstacle field. A front end calls RegisterRunnerGateMode once at start-up, before content is
// read; its content lives in content/modes/runner_gate.

namespace rm {
class TypeRegistry;
}

/// Registers the mode's content types (its components and their fields), its models and its
/// sound recipes (runner_gate_look.h).
void RegisterRunnerGateMode(rm::TypeRegistry& registry);
