#pragma once
#include "modes/runner_gate/gate.h"
#include "modes/runner/runner_player.h"
#include "modes/merge/merge_area.h"
#include "modes/merge_gate/gate_runner.h"
