/*
 * Derives GunController from Base without adding members of its own.
 */
#pragma once
#include "platform/ui/button.h"
class GunController : public Base {};
