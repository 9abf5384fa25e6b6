#include "platform/ui/button.h"
#include "modes/runner_gate/gate_controller.h"
