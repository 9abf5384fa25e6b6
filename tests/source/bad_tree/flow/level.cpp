#include "player/gun_controller.h"
#include "app/window/window.h"
