/*
 * Defines an empty Button struct, separate from the class in platform/ui.
 */
#pragma once
struct Button {};
