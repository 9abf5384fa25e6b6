#pragma once
#include "player/gun_controller.h"
