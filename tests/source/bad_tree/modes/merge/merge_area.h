/*
 * Declares an empty struct and depends on the runner mode's header.
 */
#pragma once
#include "modes/runner/runner_player.h"
struct MergeArea {};
