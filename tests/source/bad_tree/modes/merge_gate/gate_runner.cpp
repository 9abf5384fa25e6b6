#include "modes/merge_gate/gate_runner.h"
#include "modes/runner/runner_player.h"
