/*
 * Includes the button and gun controller headers, and forward-declares both classes.
 */
#pragma once
#include <vector>
#include "platform/ui/button.h"
#include "player/gun_controller.h"

class Button;
class GunController;
